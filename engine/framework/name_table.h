#pragma once
// Constant tables keyed by an operator name. Built at compile time, sorted
// once, searched by binary search; a key matches only the name that equals it
// byte for byte (same length, same letters, same case). A duplicate key is a
// compile error.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace MP_name_table_detail {
// Only reached during constant evaluation, where calling it fails the build.
inline void DuplicateName() {}
}  // namespace MP_name_table_detail

// A set of names.
template <std::size_t N>
class MP_NameSet {
 public:
  consteval MP_NameSet(const std::string_view (&names)[N]) {
    for (std::size_t i = 0; i < N; ++i) sorted_[i] = names[i];
    std::sort(sorted_.begin(), sorted_.end());
    for (std::size_t i = 1; i < N; ++i)
      if (sorted_[i] == sorted_[i - 1]) MP_name_table_detail::DuplicateName();
  }

  constexpr bool contains(std::string_view name) const {
    return std::binary_search(sorted_.begin(), sorted_.end(), name);
  }
  static constexpr std::size_t size() { return N; }
  // In sorted order.
  constexpr auto begin() const { return sorted_.begin(); }
  constexpr auto end() const { return sorted_.end(); }

 private:
  std::array<std::string_view, N> sorted_{};
};

template <class T>
struct MP_NameValue {
  std::string_view name;
  T value;
};

// A map from names to values.
template <class T, std::size_t N>
class MP_NameMap {
 public:
  consteval MP_NameMap(const MP_NameValue<T> (&entries)[N]) {
    for (std::size_t i = 0; i < N; ++i) sorted_[i] = entries[i];
    std::sort(sorted_.begin(), sorted_.end(),
              [](const MP_NameValue<T>& a, const MP_NameValue<T>& b) { return a.name < b.name; });
    for (std::size_t i = 1; i < N; ++i)
      if (sorted_[i].name == sorted_[i - 1].name) MP_name_table_detail::DuplicateName();
  }

  // The value for `name`, or null when the name is not a key.
  constexpr const T* find(std::string_view name) const {
    auto it = std::lower_bound(sorted_.begin(), sorted_.end(), name,
                               [](const MP_NameValue<T>& e, std::string_view n) { return e.name < n; });
    return (it != sorted_.end() && it->name == name) ? &it->value : nullptr;
  }
  constexpr T get(std::string_view name, T fallback) const {
    const T* v = find(name);
    return v ? *v : fallback;
  }
  static constexpr std::size_t size() { return N; }
  constexpr auto begin() const { return sorted_.begin(); }
  constexpr auto end() const { return sorted_.end(); }

 private:
  std::array<MP_NameValue<T>, N> sorted_{};
};

// MP_MakeNameMap<int>({{"name", 1}, ...}): the count comes from the list.
template <class T, std::size_t N>
consteval MP_NameMap<T, N> MP_MakeNameMap(const MP_NameValue<T> (&entries)[N]) {
  return MP_NameMap<T, N>(entries);
}

template <std::size_t N>
consteval MP_NameSet<N> MP_MakeNameSet(const std::string_view (&names)[N]) {
  return MP_NameSet<N>(names);
}
