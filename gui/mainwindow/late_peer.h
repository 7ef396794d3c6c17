#pragma once
// CLatePeers: what a part reaches that exists only once the workspace has
// built every part: the stages and controllers built after it, the docks,
// the preview and the tool windows. The workspace builds each part with its
// fixed peers, then CWorkspace::connectParts() hands every part its late
// ones in one step. A part that reaches them before then stops the program
// with the part's name, in every build: the shipped build compiles asserts
// out, and a read before the hand-over would be a silent null dereference.

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <optional>

// Stops the program: `part` was called before the workspace connected it.
[[noreturn]] inline void StopUnconnectedPart(const char* part) {
  std::fprintf(stderr, "Vexo: %s called before the workspace connected its parts\n", part);
  std::fflush(stderr);
  qFatal("%s called before the workspace connected its parts", part);
  std::abort();
}

// `T`: the record of the late peers (references, views), or one peer.
template <class T>
class CLatePeers {
 public:
  // `part`: the holder's name, as the stop names it.
  explicit CLatePeers(const char* part) : m_part(part) {}
  CLatePeers(const CLatePeers&) = delete;
  CLatePeers& operator=(const CLatePeers&) = delete;

  void connect(const T& peers) { m_peers.emplace(peers); }
  const T& operator*() const {
    if (!m_peers) StopUnconnectedPart(m_part);
    return *m_peers;
  }
  const T* operator->() const { return &**this; }

 private:
  const char* m_part;
  std::optional<T> m_peers;
};
