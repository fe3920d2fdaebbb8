/*
 * Hands tests the private members of PrinterConfig and FilePrinter through static functions, which
 * compile because both classes name PrinterPeer as a friend.
 */
#ifndef PLUGINS_JS_PRINTER_PRINTER_PEER_H_
#define PLUGINS_JS_PRINTER_PRINTER_PEER_H_

#include <cstdint>
#include <string>

#include "plugins/js/printer/printer.h"

namespace printer {

// Test-only access to the private state of printers and their settings.
class PrinterPeer {
 public:
  static int64_t IndentStep(const PrinterConfig& conf) { return conf.indentStep; }
  static void SetIndentStep(PrinterConfig& conf, int64_t step) { conf.indentStep = step; }
  static int64_t Indent(const FilePrinter& p) { return p.indent; }
  // Returns the config in use, shared or the printer's own, so comparing addresses tells the two
  // apart.
  static const PrinterConfig* Conf(const FilePrinter& p) { return p.conf; }
  static std::string GenIdent(const FilePrinter& p) { return p.genIdent(); }
  static std::string Text(const FilePrinter& p) { return std::string(p.buf.Bytes()); }
};

}  // namespace printer

#endif  // PLUGINS_JS_PRINTER_PRINTER_PEER_H_
