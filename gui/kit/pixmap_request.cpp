#include "kit/pixmap_request.h"

#include <QCoreApplication>
#include <QImage>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QWaitCondition>

namespace {
// Workers are served one at a time.
QMutex g_requestLock;
QMutex g_pixmapMutex;
QWaitCondition g_pixmapWaitCondition;
SPixmapFromImage* g_pPixmapRequest = nullptr;
bool g_bPixmapDone = false;

void ServeRequest() {
  QPixmap pixmap = g_pPixmapRequest->pImage ? QPixmap::fromImage(*g_pPixmapRequest->pImage) : QPixmap();
  g_pPixmapRequest->pixmap = pixmap;
  QMutexLocker lock(&g_pixmapMutex);
  g_bPixmapDone = true;
  g_pixmapWaitCondition.wakeAll();
}
}  // namespace

SPixmapFromImage::SPixmapFromImage(const QImage* image) : pImage(image) { GUI::CreatePixmapThreadSafe(*this); }

void SPixmapFromImage::setImage(const QImage* image) {
  pImage = image;
  GUI::CreatePixmapThreadSafe(*this);
}

void GUI::CreatePixmapThreadSafe(SPixmapFromImage& request) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() == app->thread()) {
    request.pixmap = request.pImage ? QPixmap::fromImage(*request.pImage) : QPixmap();
    return;
  }
  QMutexLocker requestLock(&g_requestLock);
  QMutexLocker lock(&g_pixmapMutex);
  g_pPixmapRequest = &request;
  g_bPixmapDone = false;
  QMetaObject::invokeMethod(app, &ServeRequest, Qt::QueuedConnection);
  while (!g_bPixmapDone) g_pixmapWaitCondition.wait(&g_pixmapMutex, 5);
  g_pPixmapRequest = nullptr;
}
