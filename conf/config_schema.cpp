// The configuration's key tables (conf/config_schema.hpp) and the walks
// over them.
#include "conf/config_schema.hpp"

namespace vorlan::sysml::conf {

toml::Status decode_format(Format& format, const ::toml::node& node) { return toml::decode_table(node, format); }

namespace {

// Every "preserve" key below `spec`, nested records and bases included.
void set_preserve_keys(const toml::RecordSpec& spec, void* record, bool preserve) {
  for (const toml::FieldSpec& field : spec.fields) {
    if (field.record != nullptr) {
      set_preserve_keys(*field.record, field.member(record), preserve);
    } else if (field.key == "preserve" && field.type == ::toml::node_type::boolean) {
      *static_cast<bool*>(field.member(record)) = preserve;
    }
  }
  if (spec.base != nullptr) set_preserve_keys(*spec.base, spec.to_base(record), preserve);
}

}  // namespace

void set_preserve(FormatOptions& options, bool preserve) {
  set_preserve_keys(toml::RecordSchema<FormatOptions>::spec, &options, preserve);
}

const toml::RecordSpec& config_spec() noexcept { return toml::RecordSchema<Config>::spec; }

toml::Status decode_config(Config& target, const ::toml::node& root) { return toml::decode_table(root, target); }

}  // namespace vorlan::sysml::conf
