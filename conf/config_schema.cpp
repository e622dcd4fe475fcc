// The key tables of the configuration: every record's keys once, in
// decoding order, for the generic decoder of conf/toml_schema.hpp. Inner
// records come first, since a table names the spec of each nested record.
#include "conf/config.hpp"

namespace vorlan::toml {

using namespace vorlan::sysml::conf;

// A preserved option: `fallback`, then `preserve`.
template <typename T>
struct RecordSchema<FormatPreserved<T>> {
  static constexpr FieldSpec fields[] = {
      field<&FormatPreserved<T>::fallback>("fallback"),
      field<&FormatPreserved<T>::preserve>("preserve"),
  };
  static constexpr RecordSpec spec{fields};
};

// ---------------------------------------------------------------------------
// format.keywords

template <>
struct RecordSchema<SpecializationKeyword> {
  using R = SpecializationKeyword;
  static constexpr FieldSpec fields[] = {
      field<&R::specialization>("specialization"), field<&R::subclassification>("subclassification"),
      field<&R::feature_typing>("feature-typing"), field<&R::subsetting>("subsetting"),
      field<&R::redefinition>("redefinition"),
  };
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<FeatureKeyword> {
  using R = FeatureKeyword;
  static constexpr FieldSpec fields[] = {field<&R::feature>("feature"), field<&R::metadata>("metadata")};
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<FromKeyword> {
  using R = FromKeyword;
  static constexpr FieldSpec fields[] = {
      field<&R::dependency>("dependency"),
      field<&R::flow>("flow"),
      field<&R::succession_flow>("succession-flow"),
      field<&R::flow_usage>("flow-usage"),
      field<&R::succession_flow_usage>("succession-flow-usage"),
      field<&R::connector>("connector"),
  };
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<RefKeyword> {
  using R = RefKeyword;
  static constexpr FieldSpec fields[] = {
      field<&R::metadata>("metadata"),
      field<&R::reference>("reference"),
      field<&R::attribute>("attribute"),
      field<&R::event_occurrence>("event-occurrence"),
      field<&R::port>("port"),
      field<&R::connection>("connection"),
      field<&R::connector>("connector"),
      field<&R::exhibit_state>("exhibit-state"),
      field<&R::include_use_case>("include-use-case"),
      field<&R::perform_action>("perform-action"),
  };
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<OfKeyword> {
  using R = OfKeyword;
  static constexpr FieldSpec fields[] = {
      field<&R::binding_connector>("binding-connector"),
      field<&R::type_featuring>("type-featuring"),
  };
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<FirstKeyword> {
  using R = FirstKeyword;
  static constexpr FieldSpec fields[] = {field<&R::succession>("succession"), field<&R::transition>("transition")};
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<OccurrenceKeyword> {
  using R = OccurrenceKeyword;
  static constexpr FieldSpec fields[] = {
      field<&R::occurrence>("occurrence"),
      field<&R::event_occurrence>("event-occurrence"),
  };
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<ActionKeyword> {
  using R = ActionKeyword;
  static constexpr FieldSpec fields[] = {
      field<&R::perform_action>("perform-action"),
      field<&R::action_node>("action-node"),
  };
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<RedefinesKeyword> {
  using R = RedefinesKeyword;
  static constexpr FieldSpec fields[] = {field<&R::feature>("feature"), field<&R::metadata_body>("metadata-body")};
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<KeywordOptions> {
  using R = KeywordOptions;
  static constexpr FieldSpec fields[] = {
      field<&R::comment>("comment"),
      field<&R::rep>("rep"),
      field<&R::specialization>("specialization"),
      field<&R::feature>("feature"),
      field<&R::public_>("public"),
      field<&R::conjugation>("conjugation"),
      field<&R::disjoining>("disjoining"),
      field<&R::inverting>("inverting"),
      field<&R::from_>("from"),
      field<&R::true_>("true"),
      field<&R::metadata>("metadata"),
      field<&R::ref>("ref"),
      field<&R::of>("of"),
      field<&R::first>("first"),
      field<&R::enum_>("enum"),
      field<&R::occurrence>("occurrence"),
      field<&R::binding>("binding"),
      field<&R::succession>("succession"),
      field<&R::constraint>("constraint"),
      field<&R::state>("state"),
      field<&R::use_case>("use-case"),
      field<&R::action>("action"),
      field<&R::requirement>("requirement"),
      field<&R::assert_>("assert"),
      field<&R::allocation>("allocation"),
      field<&R::connection>("connection"),
      field<&R::connect>("connect"),
      field<&R::transition>("transition"),
      field<&R::concern>("concern"),
      field<&R::port>("port"),
      field<&R::null>("null"),
      field<&R::specializes>("specializes"),
      field<&R::conjugates>("conjugates"),
      field<&R::subsets>("subsets"),
      field<&R::redefines>("redefines"),
      field<&R::references>("references"),
      field<&R::crosses>("crosses"),
      field<&R::typed_by>("typed-by"),
      field<&R::defined_by>("defined-by"),
      field<&R::equals>("equals"),
  };
  static constexpr RecordSpec spec{fields};
};

// ---------------------------------------------------------------------------
// format

template <>
struct RecordSchema<CommaOptions> {
  static constexpr FieldSpec fields[] = {field<&CommaOptions::sequence_expression>("sequence-expression")};
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<BinaryEndsFormat> {
  using R = BinaryEndsFormat;
  static constexpr FieldSpec fields[] = {
      field<&R::allocation>("allocation"), field<&R::connector>("connector"),
      field<&R::succession>("succession"), field<&R::connection>("connection"),
      field<&R::interface>("interface"),
  };
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<MergeOptions> {
  using R = MergeOptions;
  static constexpr FieldSpec fields[] = {
      field<&R::disjoining>("disjoining"),         field<&R::unioning>("unioning"),
      field<&R::intersecting>("intersecting"),     field<&R::differencing>("differencing"),
      field<&R::feature_chaining>("feature-chaining"), field<&R::type_featuring>("type-featuring"),
  };
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<DeclFormat> {
  using R = DeclFormat;
  static constexpr FieldSpec fields[] = {
      field<&R::multiplicity_placement>("multiplicity-placement"),
      field<&R::ordered_nonunique>("ordered-nonunique"),
      field<&R::merge>("merge"),
  };
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<WhileLoopParentheses> {
  using R = WhileLoopParentheses;
  static constexpr FieldSpec fields[] = {field<&R::condition>("condition"), field<&R::until>("until")};
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<ParenthesesFormat> {
  using R = ParenthesesFormat;
  static constexpr FieldSpec fields[] = {
      field<&R::while_loop>("while-loop"),
      field<&R::if_>("if"),
      field<&R::transition_guard>("transition-guard"),
      field<&R::filter>("filter"),
  };
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<BreakOptions> {
  using R = BreakOptions;
  static constexpr FieldSpec fields[] = {
      field<&R::language>("language"),
      field<&R::about>("about"),
      field<&R::operator_>("operator"),
      field<&R::force_bodies>("force-bodies"),
  };
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<SynthOptions> {
  static constexpr FieldSpec fields[] = {field<&SynthOptions::literal_real>("literal-real")};
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<FormatOptions> {
  using R = FormatOptions;
  static constexpr FieldSpec fields[] = {
      field<&R::strip_unnecessary_quotes>("strip-unnecessary-quotes"),
      field<&R::trailing_comma>("trailing-comma"),
      field<&R::keywords>("keywords"),
      field<&R::binary>("binary"),
      field<&R::decl>("decl"),
      field<&R::parentheses>("parentheses"),
      field<&R::breaks>("breaks"),
      field<&R::synth>("synth"),
      field<&R::markdown>("markdown"),
      field<&R::empty_brackets>("empty-brackets"),
  };
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<Format> {
  static constexpr FieldSpec fields[] = {
      field<&Format::line_width>("line-width"),
      field<&Format::tab_width>("tab-width"),
      field<&Format::tabs>("tabs"),
  };
  static constexpr RecordSpec spec = derived_spec<Format, FormatOptions>(fields);
};

// ---------------------------------------------------------------------------
// The top level

template <>
struct RecordSchema<Lint> {
  using R = Lint;
  static constexpr FieldSpec fields[] = {
      field<&R::standard_library_package>("standard-library-package"),
      field<&R::multiplicity_range_bound_result_types>("multiplicity-range-bound-result-types"),
  };
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<EffectiveNameHints> {
  using R = EffectiveNameHints;
  static constexpr FieldSpec fields[] = {
      field<&R::toggle>("toggle"),
      field<&R::features>("features"),
      field<&R::parameters>("parameters"),
  };
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<RefHint> {
  static constexpr FieldSpec fields[] = {field<&RefHint::toggle>("toggle")};
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<ConstantHint> {
  static constexpr FieldSpec fields[] = {field<&ConstantHint::toggle>("toggle")};
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<ImpliedRedefinitionHints> {
  using R = ImpliedRedefinitionHints;
  static constexpr FieldSpec fields[] = {
      field<&R::toggle>("toggle"),
      field<&R::end>("end"),
      field<&R::argument>("argument"),
  };
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<ImpliedHeritageHints> {
  using R = ImpliedHeritageHints;
  static constexpr FieldSpec fields[] = {
      field<&R::toggle>("toggle"),
      field<&R::standard_library>("standard-library"),
      field<&R::cross_subsettings>("cross-subsettings"),
      field<&R::anonymous>("anonymous"),
      field<&R::redefinitions>("redefinitions"),
  };
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<InlayHints> {
  using R = InlayHints;
  static constexpr FieldSpec fields[] = {
      field<&R::toggle>("toggle"),
      field<&R::expose_visibility>("expose-visibility"),
      field<&R::membership_import_names>("membership-import-names"),
      field<&R::effective_names>("effective-names"),
      field<&R::ref>("ref"),
      field<&R::constant>("constant"),
      field<&R::implicit_specializations>("implicit-specializations"),
  };
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<Lsp> {
  using R = Lsp;
  static constexpr FieldSpec fields[] = {
      field<&R::completion_limit>("completion-limit"),
      field<&R::edit>("edit"),
      field<&R::inlay_hints>("inlay-hints"),
  };
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<Telemetry> {
  static constexpr FieldSpec fields[] = {field<&Telemetry::crash_reports>("crash-reports")};
  static constexpr RecordSpec spec{fields};
};

template <>
struct RecordSchema<Config> {
  using R = Config;
  static constexpr FieldSpec fields[] = {
      field<&R::std>("std"),
      field<&R::tarmel_dir>("tarmel-dir"),
      field<&R::include>("include"),
      field<&R::exclude>("exclude", ListMode::Append),
      field<&R::lint>("lint"),
      field<&R::lsp>("lsp"),
      field<&R::telemetry>("telemetry"),
      field<&R::format>("format"),
  };
  static constexpr RecordSpec spec{fields};
};

}  // namespace vorlan::toml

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
