#pragma once
// The start-up log: from the redirection until the main window exists,
// everything written to the standard-output stream lands in
// home/Vexo/startup.log (text printed with printf does not).

// Saves the stream's buffer, creates the user folder and makes the log
// (truncated) the stream's buffer. A log that cannot be opened loses the
// lines; start-up goes on.
void RedirectStdoutToStartupLog();
// Gives the stream its saved buffer back and closes the log (safe to repeat).
void RestoreStdoutFromStartupLog();
