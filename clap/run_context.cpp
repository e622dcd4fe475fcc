// The services a running command receives.
#include "clap/detail/parser_impl.hpp"

namespace vorlan::clap {

std::span<const std::string_view> RunContext::command_names() const noexcept { return parser_->command_path(); }

const HelpStyles& RunContext::styles() const noexcept { return parser_->styles(); }

std::uint32_t RunContext::output_width() const noexcept { return parser_->options().width; }

std::string RunContext::short_help() {
  parser_->add_builtins();
  return parser_->help_text(HelpMode::Short);
}

std::string RunContext::full_help() {
  parser_->add_builtins();
  return parser_->help_text(HelpMode::Full);
}

void RunContext::print_short_help(vorlan::detail::PrintTarget& target) {
  vorlan::detail::println_to(target, "{}", short_help());
}

void RunContext::print_full_help(vorlan::detail::PrintTarget& target) {
  vorlan::detail::println_to(target, "{}", full_help());
}

std::optional<std::string_view> RunContext::next_raw_argument() {
  const auto token = parser_->source().next();
  if (!token) return std::nullopt;
  if (const auto* narrow = std::get_if<0>(&*token)) return *narrow;
  TextBuffer& buffer = parser_->value_buffer();
  buffer.clear();
  return utf16_to_utf8_lossy_in_buffer(buffer, std::get<1>(*token));
}

std::optional<ArgumentText> RunContext::next_raw_argument_native() { return parser_->source().next(); }

}  // namespace vorlan::clap
