#ifndef PLUGINS_JS_PARTIALS_CLIENT_H_
#define PLUGINS_JS_PARTIALS_CLIENT_H_

#include <memory>

#include "platform/byte_buffer.h"
#include "plugins/js/partials/partial.h"
#include "plugins/js/printer/printer.h"

namespace partials {

// The client partial: builds on the base and answers PartialGeneratorBehavior
// with Gen, Init and ToBuffer of its own that change nothing; its text is
// always empty. It keeps the base's P, PIndent and AppendSubPartial, which
// find no printer here. Other packages take one from NewClient and use it
// only as a PartialGeneratorBehavior; a copy behaves like its original.
class clientPartial final : public PartialGenerator {
  struct NewKey {
    explicit NewKey() = default;
  };

 public:
  // Only NewClient can name NewKey.
  explicit clientPartial(NewKey) {}
  clientPartial(const clientPartial&) = default;
  clientPartial& operator=(const clientPartial&) = default;

  void Gen() override {}
  // Neither reads nor keeps conf, and sets up no printer.
  void Init(printer::PrinterConfig* conf) override;
  // A new empty buffer on every call.
  platform::ByteBuffer ToBuffer() const override;

 private:
  friend std::unique_ptr<clientPartial> NewClient();
};

// A new client partial without a printer, owned by the caller.
std::unique_ptr<clientPartial> NewClient();

}  // namespace partials

#endif  // PLUGINS_JS_PARTIALS_CLIENT_H_
