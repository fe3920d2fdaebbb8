#ifndef TESTS_SUPPORT_TEST_PARTIALS_H_
#define TESTS_SUPPORT_TEST_PARTIALS_H_

#include <functional>
#include <string>
#include <utility>

#include "platform/byte_buffer.h"
#include "plugins/js/partials/partial.h"
#include "plugins/js/printer/printer.h"

namespace testsupport {

// A partial on the base that keeps the base's Init and ToBuffer.
struct BasePartial : partials::PartialGenerator {
  void Gen() override {}
};

// A partial of no base whose text is fixed. It counts how often it is asked
// for its text and, given a hook, runs it first each time.
class FixedPartial : public partials::PartialGeneratorBehavior {
 public:
  explicit FixedPartial(std::string text, std::function<void()> on_ask = nullptr)
      : text_(std::move(text)), on_ask_(std::move(on_ask)) {}
  void Gen() override {}
  void Init(printer::PrinterConfig*) override {}
  platform::ByteBuffer ToBuffer() const override {
    ++asked;
    if (on_ask_) on_ask_();
    return platform::ByteBuffer(text_);
  }

  mutable int asked = 0;

 private:
  std::string text_;
  std::function<void()> on_ask_;
};

}  // namespace testsupport

#endif  // TESTS_SUPPORT_TEST_PARTIALS_H_
