#pragma once
// CLatePeer: a peer built after the part that holds it. The controllers'
// hosts are built before the controllers and stages that call them, and
// call some of those back; the workspace binds each peer once it is built.

#include <cassert>

template <class T>
class CLatePeer {
 public:
  void bind(T& peer) { m_pPeer = &peer; }
  T& operator*() const {
    assert(m_pPeer);
    return *m_pPeer;
  }
  T* operator->() const { return &**this; }

 private:
  T* m_pPeer = nullptr;
};
