#ifndef PLUGINS_JS_PRINTER_PRINTER_H_
#define PLUGINS_JS_PRINTER_PRINTER_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/byte_buffer.h"
#include "platform/text_form.h"

namespace printer {

// Printer settings. A config is shared by reference among the printers made
// with it and read by every P at the time of the call.
class PrinterConfig {
 public:
  PrinterConfig() = default;

 private:
  friend class FilePrinter;
  friend class PrinterPeer;

  // Blanks per indent level.
  int64_t indentStep = 4;
};

// An indenting line printer over a byte buffer of its own. Every line it
// prints carries indent level × indent step blanks in front and one line feed
// at its end.
class FilePrinter {
  struct NewKey {
    explicit NewKey() = default;
  };

 public:
  // Only New can name NewKey.
  FilePrinter(NewKey, PrinterConfig* config, std::unique_ptr<PrinterConfig> owned_config)
      : conf(config), own_conf(std::move(owned_config)) {}
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;

  // Appends one line: the indentation, the values in their default text form
  // and a line feed. A line feed inside a value is not followed by indentation.
  template <class... V>
  void P(const V&... content) {
    buf.Write(genIdent());
    platform::PrintValues(buf, content...);
    buf.Write("\n");
  }

  // Raises the indent level by one.
  void Indent() { ++indent; }

  // Lowers the indent level by one; at level 0 does nothing.
  void Outdent();

  // Indent, run body, Outdent. Levels that body changes stay changed, less
  // the one level taken away after it. An empty body runs nothing.
  void PrintBlock(const std::function<void()>& body);

  // Re-prints the unread text of content line by line through P, at the
  // current level. Stops silently at the first line over 65536 bytes.
  void Append(platform::ByteBuffer content);

  // An independent copy of all text printed so far.
  platform::ByteBuffer Buffer() const { return buf; }

 private:
  friend std::unique_ptr<FilePrinter> New(PrinterConfig* conf);
  friend class PrinterPeer;

  // The indentation for the current level and step: their product in blanks
  // when positive, else nothing.
  std::string genIdent() const;

  platform::ByteBuffer buf;
  int64_t indent = 0;
  PrinterConfig* conf;
  // Holds the default config when New was given none.
  std::unique_ptr<PrinterConfig> own_conf;
};

// Makes a printer at level 0 with an empty buffer. A given config is shared,
// not copied, and must outlive the printer; given none, the printer gets a
// default config (indent step 4) of its own.
std::unique_ptr<FilePrinter> New(PrinterConfig* conf = nullptr);

}  // namespace printer

#endif  // PLUGINS_JS_PRINTER_PRINTER_H_
