#ifndef PLUGINS_JS_PARTIALS_PARTIAL_H_
#define PLUGINS_JS_PARTIALS_PARTIAL_H_

#include <concepts>
#include <functional>
#include <memory>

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
  PartialGeneratorBehavior& operator=(const PartialGeneratorBehavior&) = default;
};

// The base of every partial: a printer of its own, set up by Init, and the
// operations that print through it. Its Init and ToBuffer are the defaults
// of a concrete partial, which builds on the base, supplies Gen and may put
// its own Init and ToBuffer in their place. Without Gen the base by itself is
// not a partial. Copies of a partial share its printer.
//
// Without a printer: P prints nothing, PIndent only runs its body, ToBuffer
// gives an empty buffer and AppendSubPartial drops the texts it takes in.
class PartialGenerator : public PartialGeneratorBehavior {
 public:
  // The partial's printer; empty until Init.
  std::shared_ptr<printer::FilePrinter> Printer;

  // Puts a new printer from printer::New(printerConf) in place of the one
  // held before: the partial starts over with an empty text at level 0. A
  // given config is shared, not copied, and must outlive the printer.
  void Init(printer::PrinterConfig* printerConf) override;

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
  platform::ByteBuffer ToBuffer() const override;

  // For each place, in the order given: asks the partial it holds now for its
  // text (its own ToBuffer) and re-prints that text line by line through the
  // printer held after it answered. Null places, and places holding no
  // partial, are skipped.
  template <std::convertible_to<const PartialGeneratorBehavior* const*>... Places>
  void AppendSubPartial(const Places&... places) {
    (AppendSubPartialAt(places), ...);
  }

 private:
  void AppendSubPartialAt(const PartialGeneratorBehavior* const* place);
};

}  // namespace partials

#endif  // PLUGINS_JS_PARTIALS_PARTIAL_H_
