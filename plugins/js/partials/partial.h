#ifndef PLUGINS_JS_PARTIALS_PARTIAL_H_
#define PLUGINS_JS_PARTIALS_PARTIAL_H_

#include <functional>
#include <memory>
#include <vector>

#include "platform/byte_buffer.h"
#include "plugins/js/printer/printer.h"

namespace partials {

// The interface of every partial: its own generating step, its set-up with
// printer settings (a null config asks for the default one), and its text.
class PartialGeneratorBehavior {
 public:
  virtual ~PartialGeneratorBehavior() = default;

  virtual void Gen() = 0;
  virtual void Init(printer::PrinterConfig* conf) = 0;
  // A buffer whose unread bytes are the partial's text.
  virtual platform::ByteBuffer ToBuffer() const = 0;

 protected:
  PartialGeneratorBehavior() = default;
  PartialGeneratorBehavior(const PartialGeneratorBehavior&) = default;
  PartialGeneratorBehavior& operator=(const PartialGeneratorBehavior&) =
      default;
};

// The base of every partial: a printer of its own, set up by Init, and the
// operations that print through it. The base by itself is not a partial: a
// concrete partial builds on it, supplies Gen and answers
// PartialGeneratorBehavior. Copies of a partial share its printer.
//
// Without a printer: P prints nothing, PIndent only runs its body, ToBuffer
// gives an empty buffer and AppendSubPartial drops the texts it takes in.
class PartialGenerator {
 public:
  // The partial's printer; empty until Init.
  std::shared_ptr<printer::FilePrinter> Printer;

  // Puts a new printer from printer::New(printerConf) in place of the one
  // held before: the partial starts over with an empty text at level 0. A
  // given config is shared, not copied, and must outlive the printer.
  void Init(printer::PrinterConfig* printerConf);

  // Prints the values as one line at the printer's current level.
  template <class... V>
  void P(const V&... vals) {
    if (Printer) Printer->P(vals...);
  }

  // Raises the level of the printer held before body, runs body, and lowers
  // the level of the printer held after it (never below 0). An empty body
  // runs nothing.
  void PIndent(const std::function<void()>& body);

  // A copy of the text printed since Init.
  platform::ByteBuffer ToBuffer() const;

  // For each place in list order: asks the partial it holds now for its text
  // (its own ToBuffer) and re-prints that text line by line through the
  // printer held after it answered. Null places, and places holding no
  // partial, are skipped.
  void AppendSubPartial(
      const std::vector<const PartialGeneratorBehavior* const*>& partials);
};

}  // namespace partials

#endif  // PLUGINS_JS_PARTIALS_PARTIAL_H_
