#include "core/text_or_format.hpp"

namespace vorlan::detail {

void TextOrFormat::append_to(fmt::detail::buffer<char>& buffer) const {
  if (is_format) {
    fmt::vformat_to(fmt::appender(buffer), fmt::string_view(text.data(), text.size()), args);
  } else {
    buffer.append(text.data(), text.data() + text.size());
  }
}

void TextOrFormat::append_line_to(fmt::detail::buffer<char>& buffer) const {
  append_to(buffer);
  buffer.push_back('\n');
}

}  // namespace vorlan::detail
