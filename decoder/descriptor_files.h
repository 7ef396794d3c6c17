#pragma once
// The handed file's path for the decoding code (see descriptor_files.cpp).

#include <QString>

// Makes the descriptor the file the path returned stands for (-1: none).
QString HandDescriptor(int descriptor);
