#include "plugins/js/partials/client.h"

namespace partials {

void clientPartial::Init(printer::PrinterConfig*) {}

platform::ByteBuffer clientPartial::ToBuffer() const { return platform::ByteBuffer(); }

std::unique_ptr<clientPartial> NewClient() {
  return std::make_unique<clientPartial>(clientPartial::NewKey());
}

}  // namespace partials
