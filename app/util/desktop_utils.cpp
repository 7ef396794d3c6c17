#include "util/desktop_utils.h"

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

QString GetPicturesLocation() { return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation); }

QString GetMoviesLocation() { return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation); }

uint32_t GetCurrentUtcTime() { return uint32_t(QDateTime::currentSecsSinceEpoch()); }

QRect GetScreenGeometry() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect();
}

QRect GetAvailableScreenGeometry() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

QString UserFolderPath() { return QDir::homePath() + QStringLiteral("/Vexo/"); }

QString FamilyFolderPath() { return QDir::homePath() + QStringLiteral("/LumoraData/"); }
