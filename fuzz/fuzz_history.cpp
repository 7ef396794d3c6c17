// A history entry file as the history view reads it: validity, the
// accessors, and the duplicate rule against an entry of our own.
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "project/history_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::EnsureCoreApplication();
  const QString folder = vexo_fuzz::Home() + QStringLiteral("/History/");
  QDir(folder).removeRecursively();
  const CHistoryStore store(folder);
  SHistoryEntryData own;
  own.bHasSeries = true;
  own.images = {QStringLiteral("/nonexistent/a.jpg")};
  if (store.writeEntry(own, QDateTime::currentDateTime()) != 1) return 0;
  const QString entry = store.entryFile(2);
  if (!vexo_fuzz::WriteFile(entry, data, size)) return 0;
  if (!store.writeIndex(2)) return 0;

  (void)CHistoryStore::isValid(entry);
  (void)CHistoryStore::dateTime(entry);
  (void)CHistoryStore::dayNumber(entry);
  (void)CHistoryStore::cameraData(entry);
  (void)CHistoryStore::width(entry);
  (void)CHistoryStore::height(entry);
  (void)CHistoryStore::projectPath(entry);
  // The list is bounded whatever count the file claims.
  if (CHistoryStore::imagePaths(entry).size() > 100000) __builtin_trap();
  store.removeDuplicates(1);
  QStringList projects, images;
  store.createLists(&projects, &images, true, true, nullptr, nullptr);
  store.cleanup(nullptr);
  // Our own entry names a missing image, so it is never listed.
  if (images.contains(store.entryFile(1))) __builtin_trap();
  return 0;
}
