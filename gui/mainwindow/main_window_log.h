#pragma once

#include <QString>

#include <cstdint>

// Every line the window and its controllers write to the log goes here: to
// the GUI services' log sink, standard output without one.
void MainWindowLog(const QString& line);

// The mean local contrast of the RGB48 image within x0..x1, y0..y1, each
// pixel weighted by `weights` (one per pixel); 0 without an image.
double AnalysisValue(const uint16_t* image, const uint16_t* weights, int width, int height, int x0, int x1, int y0,
                     int y1);
