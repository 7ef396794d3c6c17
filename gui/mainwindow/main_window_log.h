#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// What the workspace's parts share beside their interfaces: the log and a
// few picture figures.

// Every line the window and its controllers write to the log goes here: to
// the GUI services' log sink, standard output without one.
void MainWindowLog(const QString& line);
// Does one step of the start and logs how long it took, under its name.
void TimedStep(const char* step, const std::function<void()>& work);

// The mean local contrast of the RGB48 image within x0..x1, y0..y1, each
// pixel weighted by `weights` (one per pixel); 0 without an image.
double AnalysisValue(const uint16_t* image, const uint16_t* weights, int width, int height, int x0, int x1, int y0,
                     int y1);
// The mean of a plane of width x height values; 0 without one.
double MeanValue(const uint16_t* plane, int width, int height);
// The hover preview of the undo levels: a third of the screen's width, 4:3.
void HoverPreviewSize(int* width, int* height);
// The program's identification of this start: version code and the time.
QString ProgramID();
