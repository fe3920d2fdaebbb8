#ifndef PLATFORM_TEXT_FORM_H_
#define PLATFORM_TEXT_FORM_H_

#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <type_traits>

namespace platform {

// The default text form of values. Strings (anything that converts to
// std::string_view: std::string and types derived from it, string views,
// character pointers and arrays) stand as they are, a null character pointer
// as nothing, a character array up to its first zero or its end; bool as true or false; arithmetic
// values in their shortest decimal form; an absent value (nullptr, std::nullopt) as "<nil>";
// anything else as its operator<< writes it.

inline constexpr std::string_view kAbsentMarker = "<nil>";

template <class T>
concept AbsentValue = std::same_as<T, std::nullptr_t> || std::same_as<T, std::nullopt_t>;

template <class T>
concept StringValue = !AbsentValue<T> && std::convertible_to<const T&, std::string_view>;

// A destination of text: anything with Write(std::string_view).
template <class S>
concept TextSink = requires(S& sink, std::string_view text) {
  sink.Write(text);
};

template <TextSink Sink, class T>
void PrintValue(Sink& sink, const T& value) {
  if constexpr (AbsentValue<T>) {
    sink.Write(kAbsentMarker);
  } else if constexpr (std::is_pointer_v<T> && StringValue<T>) {
    if (value != nullptr) sink.Write(std::string_view(value));
  } else if constexpr (std::is_array_v<T> && StringValue<T>) {
    // Up to the first zero, or the whole array when it holds none.
    const auto* end = std::find(std::begin(value), std::end(value), '\0');
    sink.Write(std::string_view(std::begin(value), end));
  } else if constexpr (StringValue<T>) {
    sink.Write(std::string_view(value));
  } else if constexpr (std::same_as<T, bool>) {
    sink.Write(value ? "true" : "false");
  } else if constexpr (std::is_arithmetic_v<T>) {
    char digits[64];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    sink.Write(std::string_view(digits, result.ptr - digits));
  } else {
    std::ostringstream text;
    text << value;
    sink.Write(text.view());
  }
}

// Writes the values in their order; one blank stands between two neighbours
// exactly when neither of them is a string.
template <TextSink Sink, class... V>
void PrintValues([[maybe_unused]] Sink& sink, const V&... values) {
  [[maybe_unused]] bool previous_is_string = true;
  (
      [&] {
        constexpr bool is_string = StringValue<V>;
        if (!previous_is_string && !is_string) sink.Write(" ");
        PrintValue(sink, values);
        previous_is_string = is_string;
      }(),
      ...);
}

}  // namespace platform

#endif  // PLATFORM_TEXT_FORM_H_
