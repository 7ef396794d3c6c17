#include "kit/pixmap_request.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {
// Workers are served one at a time.
std::mutex g_requestLock;
std::mutex g_pixmapMutex;
std::condition_variable g_pixmapWaitCondition;
SPixmapFromImage* g_pPixmapRequest = nullptr;
bool g_bPixmapDone = false;

// The pixmap of `image`, never sharing its pixels: a raster pixmap of an
// image in its own format keeps the image's data, and callers hand over
// images over buffers they free or reuse (the engine's scratch buffer).
QPixmap OwnPixmap(const QImage* image) {
  if (!image) return QPixmap();
  QPixmap pixmap = QPixmap::fromImage(*image);
  if (!pixmap.isNull() && pixmap.toImage().constBits() == image->constBits())
    pixmap = QPixmap::fromImage(image->copy());
  return pixmap;
}

void ServeRequest() {
  std::unique_lock<std::mutex> lock(g_pixmapMutex);
  SPixmapFromImage* request = g_pPixmapRequest;
  lock.unlock();
  // The worker waits, so the request stays.
  QPixmap pixmap = OwnPixmap(request->pImage);
  lock.lock();
  request->pixmap = pixmap;
  g_bPixmapDone = true;
  g_pixmapWaitCondition.notify_all();
}

// The GUI thread's receiver of the requests. A request arrives as a plain
// event that carries nothing: everything it needs is read under the lock,
// which the worker held while it posted. (A queued call would carry a
// functor that the worker builds and the GUI thread reads, handed over
// inside Qt's event queue where no lock of ours orders the two.)
class CPixmapServer final : public QObject {
 public:
  static QEvent::Type RequestType() {
    static const int type = QEvent::registerEventType();
    return QEvent::Type(type);
  }
  bool event(QEvent* e) override {
    // Orders the event's creation before its reading.
    { const std::lock_guard<std::mutex> lock(g_pixmapMutex); }
    if (e->type() != RequestType()) return QObject::event(e);
    ServeRequest();
    return true;
  }
};

// Created by the first worker that asks and handed to the GUI thread; it
// lives as long as the process.
CPixmapServer* Server(QCoreApplication* app) {
  static CPixmapServer* server = nullptr;
  if (!server) {
    server = new CPixmapServer;
    server->moveToThread(app->thread());
  }
  return server;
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
    request.pixmap = OwnPixmap(request.pImage);
    return;
  }
  const std::lock_guard<std::mutex> requestLock(g_requestLock);
  // Before the lock: the server's move to the GUI thread sends it an event
  // here, and its event handler takes the lock.
  CPixmapServer* server = Server(app);
  std::unique_lock<std::mutex> lock(g_pixmapMutex);
  g_pPixmapRequest = &request;
  g_bPixmapDone = false;
  QCoreApplication::postEvent(server, new QEvent(CPixmapServer::RequestType()));
  while (!g_bPixmapDone) g_pixmapWaitCondition.wait_for(lock, std::chrono::milliseconds(5));
  g_pPixmapRequest = nullptr;
}
