#pragma once
// The local usage counters and their file "statistic.ini" in the user
// folder. Nothing here leaves the machine: the counters are written to that
// file and shown on the statistic page, and read by nobody else.
//
// Sum counters add what is reported (saturating at the int range, so a long
// life of reports never wraps into a negative count); the three maximum
// counters keep the largest value reported.

#include <QString>

#include <array>
#include <cstddef>

class HDRStatistic {
 public:
  // Counter keys in file order (the order save writes and load reads).
  static constexpr std::size_t kCounterCount = 104;
  static const std::array<const char*, kCounterCount>& Keys();
  // True for the three counters that keep a maximum.
  static bool IsMaximumKey(const QString& key);

  // Reads the file from the folder (ending with a separator) and writes it
  // back at once, so the file exists with every key afterwards.
  explicit HDRStatistic(const QString& userFolder);
  virtual ~HDRStatistic();

  // Reports a value to the counter named by the key and rewrites the file; a
  // maximum report not above the stored value changes and writes nothing. An
  // unknown key changes no counter but still rewrites the file.
  void AddToCounter(const QString& key, int value);
  void save();
  void load();

  // The counter's value; 0 for an unknown key.
  int counter(const QString& key) const;
  QString filePath() const { return m_strUserFolder + QStringLiteral("statistic.ini"); }

  // The statistic page built from the current counters (empty until then).
  const QString& createPage();
  const QString& page() const { return m_strHtml; }

 private:
  int indexOf(const QString& key) const;

  QString m_strUserFolder;
  QString m_strHtml;
  std::array<int, kCounterCount> m_aiCounters{};
};
