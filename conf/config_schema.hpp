// The key tables of the configuration: every record's keys once, in
// decoding order, for the generic decoder of conf/toml_schema.hpp. Inner
// records come first, since a table refers to the key table of each
// nested record.
//
// The same entries describe the Python classes of the `conf` submodule:
// the class name and docstring of each record, and per key its property
// (the key with "-" as "_", a trailing "_" on Python keywords) and its
// docstring. Keys marked `unbound()` are read from files only. A header so
// that the bindings can walk the tables with the member types at hand.
#pragma once

#include "conf/config.hpp"

namespace vorlan::toml {

// A preserved option: `fallback`, then `preserve`. No class of its own: the
// Python side shows every one as a `FormatPreserved` view.
template <typename T>
struct RecordSchema<sysml::conf::FormatPreserved<T>> {
  using R = sysml::conf::FormatPreserved<T>;
  static constexpr FieldSpec fields[] = {
      field<&R::fallback>("fallback"),
      field<&R::preserve>("preserve"),
  };
  static constexpr RecordSpec spec{fields};
};

namespace conf_docs {

inline constexpr std::string_view toggle = R"(
    Toggle for all nested options.

    - ``on``: enables the default behaviour
    - ``off``: disables the default behaviour and every nested option
    - ``explicit``: disables the default behaviour; the same as ``on`` where
      nested options cover everything
    )";

}  // namespace conf_docs

// ---------------------------------------------------------------------------
// format.keywords

template <>
struct RecordSchema<sysml::conf::SpecializationKeyword> {
  using R = sysml::conf::SpecializationKeyword;
  static constexpr FieldSpec fields[] = {
      field<&R::specialization>("specialization",
                                "When ``specialization`` keyword is printed in specialization members."),
      field<&R::subclassification>("subclassification",
                                   "When ``specialization`` keyword is printed in subclassification members."),
      field<&R::feature_typing>("feature-typing",
                                "When ``specialization`` keyword is printed in feature typing members."),
      field<&R::subsetting>("subsetting", "When ``specialization`` keyword is printed in subsetting members."),
      field<&R::redefinition>("redefinition", "When ``specialization`` keyword is printed in redefinition members."),
  };
  static constexpr RecordSpec spec{
      fields, nullptr, nullptr, "SpecializationKeyword",
      "Options for the ``specialization`` keyword of member relationships (KerML)."};
};

template <>
struct RecordSchema<sysml::conf::FeatureKeyword> {
  using R = sysml::conf::FeatureKeyword;
  static constexpr FieldSpec fields[] = {
      field<&R::feature>("feature", R"(
    When ``feature`` keyword is printed in features:

    - ``always``: always printed
    - ``as-needed``: printed only where the grammar requires it
    )"),
      field<&R::metadata>("metadata", R"(
    When ``feature`` keyword is printed in metadata features:

    - ``always``: always printed
    - ``never``: never printed
    )"),
  };
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "FeatureKeyword",
                                   "Options for ``feature`` keyword formatting (KerML)."};
};

template <>
struct RecordSchema<sysml::conf::FromKeyword> {
  using R = sysml::conf::FromKeyword;
  static constexpr FieldSpec fields[] = {
      field<&R::dependency>("dependency", "When ``from`` keyword is printed in dependencies."),
      field<&R::flow>("flow", "When ``from`` keyword is printed in flows (KerML)."),
      field<&R::succession_flow>("succession-flow", "When ``from`` keyword is printed in succession flows (KerML)."),
      field<&R::flow_usage>("flow-usage", "When ``from`` keyword is printed in flow usages."),
      field<&R::succession_flow_usage>("succession-flow-usage",
                                       "When ``from`` keyword is printed in succession flow usages."),
      field<&R::connector>("connector", "When ``from`` keyword is printed in binary connectors (KerML)."),
  };
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "FromKeyword",
                                   "Options for ``from`` keyword formatting."};
};

template <>
struct RecordSchema<sysml::conf::RefKeyword> {
  using R = sysml::conf::RefKeyword;
  static constexpr FieldSpec fields[] = {
      field<&R::metadata>("metadata", "When ``ref`` keyword is printed in metadata usages."),
      field<&R::reference>("reference", R"(
    When ``ref`` keyword is printed in reference usages:

    - ``always``: always printed
    - ``as-needed``: printed only where the grammar requires it
    )"),
      field<&R::attribute>("attribute", "When ``ref`` keyword is printed in attribute usages."),
      field<&R::event_occurrence>("event-occurrence", "When ``ref`` keyword is printed in event occurrence usages."),
      field<&R::port>("port", "When ``ref`` keyword is printed in port usages."),
      field<&R::connection>("connection", "When ``ref`` keyword is printed in connection usages."),
      field<&R::connector>("connector", "When ``ref`` keyword is printed in connector as usages."),
      field<&R::exhibit_state>("exhibit-state", "When ``ref`` keyword is printed in exhibit state usages."),
      field<&R::include_use_case>("include-use-case", "When ``ref`` keyword is printed in include use case usages."),
      field<&R::perform_action>("perform-action", "When ``ref`` keyword is printed in perform action usages."),
  };
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "RefKeyword", R"(
    Options for ``ref`` keyword formatting:

    - ``always``: always printed
    - ``never``: never printed
    )"};
};

template <>
struct RecordSchema<sysml::conf::OfKeyword> {
  using R = sysml::conf::OfKeyword;
  static constexpr FieldSpec fields[] = {
      field<&R::binding_connector>("binding-connector", "When ``of`` keyword is printed in binary binding connectors."),
      field<&R::type_featuring>("type-featuring", "When ``of`` keyword is printed in type featuring members."),
  };
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "OfKeyword", R"(
    Options for ``of`` keyword formatting:

    - ``always``: always printed
    - ``as-needed``: printed only where the grammar requires it
    )"};
};

template <>
struct RecordSchema<sysml::conf::FirstKeyword> {
  using R = sysml::conf::FirstKeyword;
  static constexpr FieldSpec fields[] = {
      field<&R::succession>("succession", "When ``first`` keyword is printed in binary successions."),
      field<&R::transition>("transition", "When ``first`` keyword is printed in transition usages."),
  };
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "FirstKeyword", R"(
    Options for ``first`` keyword formatting:

    - ``always``: printed wherever the grammar permits it
    - ``as-needed``: printed only where the grammar requires it
    )"};
};

template <>
struct RecordSchema<sysml::conf::OccurrenceKeyword> {
  using R = sysml::conf::OccurrenceKeyword;
  static constexpr FieldSpec fields[] = {
      field<&R::occurrence>("occurrence", "When ``occurrence`` keyword is printed in occurrence usages and definitions."),
      field<&R::event_occurrence>("event-occurrence",
                                  "When ``occurrence`` keyword is printed in event occurrence usages."),
  };
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "OccurrenceKeyword", R"(
    Options for ``occurrence`` keyword formatting:

    - ``always``: always printed
    - ``as-needed``: printed only where the grammar requires it
    )"};
};

template <>
struct RecordSchema<sysml::conf::ActionKeyword> {
  using R = sysml::conf::ActionKeyword;
  static constexpr FieldSpec fields[] = {
      field<&R::perform_action>("perform-action", "When ``action`` keyword is printed in perform action usages."),
      field<&R::action_node>("action-node", "When ``action`` keyword is printed in action nodes."),
  };
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "ActionKeyword", R"(
    Options for ``action`` keyword formatting:

    - ``always``: always printed
    - ``as-needed``: printed only where the grammar requires it
    )"};
};

template <>
struct RecordSchema<sysml::conf::RedefinesKeyword> {
  using R = sysml::conf::RedefinesKeyword;
  static constexpr FieldSpec fields[] = {
      field<&R::feature>("feature", R"(
    Choose between ``redefines`` and ``:>>`` in feature declarations:

    - ``keyword``: prints ``redefines``
    - ``token``: prints ``:>>``
    )"),
      field<&R::metadata_body>("metadata-body", R"(
    Choose between ``redefines``, ``:>>``, or no token inside metadata feature bodies:

    - ``keyword``: prints ``redefines``
    - ``token``: prints ``:>>``
    - ``none``: prints nothing
    )"),
  };
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "RedefinesKeyword",
                                   "Options for ``redefines`` keyword formatting."};
};

template <>
struct RecordSchema<sysml::conf::KeywordOptions> {
  using R = sysml::conf::KeywordOptions;
  static constexpr FieldSpec fields[] = {
      field<&R::comment>("comment", R"(
    When ``comment`` keyword is printed:

    - ``always``: always printed
    - ``as-needed``: printed only as needed
    )"),
      field<&R::rep>("rep", "When ``rep`` keyword is printed in textual representations.").unbound(),
      field<&R::specialization>("specialization", R"(
    Options for ``specialization`` keyword formatting member relationships (KerML).

    - ``always``: always printed
    - ``as-needed``: printed only where the grammar requires it
    )"),
      field<&R::feature>("feature", "Options for ``feature`` keyword formatting (KerML)."),
      field<&R::public_>("public", R"(
    When ``public`` keyword is printed:

    - ``always``: always printed
    - ``never``: never printed
    )"),
      field<&R::conjugation>("conjugation", R"(
    When ``conjugation`` keyword is printed in conjugation members (KerML):

    - ``always``: always printed
    - ``as-needed``: printed only if required by the grammar
    )"),
      field<&R::disjoining>("disjoining", R"(
    When ``disjoining`` keyword is printed in disjoining members (KerML):

    - ``always``: always printed
    - ``as-needed``: printed only if required by the grammar
    )"),
      field<&R::inverting>("inverting", R"(
    When ``inverting`` keyword is printed in inverting members (KerML):

    - ``always``: always printed
    - ``as-needed``: printed only if required by the grammar
    )"),
      field<&R::from_>("from", R"(
    When ``from`` keyword is printed:

    - ``always``: always printed
    - ``as-needed``: printed only when required by the grammar
    )"),
      field<&R::true_>("true", R"(
    When ``true`` keyword is printed in invariants:

    - ``never``: never printed
    - ``always``: always printed when the invariant is not negated
    )"),
      field<&R::metadata>("metadata", R"(
    Choose between ``metadata`` and ``@`` tokens for metadata features and usages:

    - ``keyword``: prints ``metadata``
    - ``token``: prints ``@``
    )"),
      field<&R::ref>("ref", "When ``ref`` keyword is printed"),
      field<&R::of>("of", R"(
    When ``of`` keyword is printed:

    - ``always``: always printed
    - ``as-needed``: printed only when required by the grammar
    )"),
      field<&R::first>("first", R"(
    When ``first`` keyword is printed:

    - ``always``: printed wherever the grammar permits it
    - ``as-needed``: printed only where the grammar requires it
    )"),
      field<&R::enum_>("enum", R"(
    When ``enum`` keyword is printed inside enum definitions:

    - ``always``: always printed
    - ``never``: never printed
    )"),
      field<&R::occurrence>("occurrence", R"(
    When ``occurrence`` keyword is printed:

    - ``always``: always printed
    - ``as-needed``: printed only when required by the grammar
    )"),
      field<&R::binding>("binding", R"(
    When ``binding`` keyword is printed in binding connectors as usages:

    - ``always``: always printed
    - ``as-needed``: printed only where the grammar requires it
    )"),
      field<&R::succession>("succession", R"(
    When ``succession`` keyword formatting in successions as usages:

    - ``always``: always printed
    - ``as-needed``: printed only where the grammar requires it
    )"),
      field<&R::constraint>("constraint", R"(
    When ``constraint`` keyword is printed in assert constraint usages:

    - ``always``: always printed
    - ``as-needed``: printed only where the grammar requires it
    )"),
      field<&R::state>("state", R"(
    When ``state`` keyword is printed in exhibit state usages:

    - ``always``: always printed
    - ``as-needed``: printed only where the grammar requires it
    )"),
      field<&R::use_case>("use-case", R"(
    When ``use case`` keyword is printed in include use case usages:

    - ``always``: always printed
    - ``as-needed``: printed only where the grammar requires it
    )"),
      field<&R::action>("action", R"(
    When ``action`` keyword is printed:

    - ``always``: always printed
    - ``as-needed``: printed only when required by the grammar
    )"),
      field<&R::requirement>("requirement", R"(
    When ``requirement`` keyword is printed in satisfy requirement usages:

    - ``always``: always printed
    - ``as-needed``: printed only where the grammar requires it
    )"),
      field<&R::assert_>("assert", R"(
    When ``assert`` keyword is printed in satisfy requirement usages:

    - ``always``: always printed
    - ``never``: never printed
    )"),
      field<&R::allocation>("allocation", R"(
    When ``allocation`` keyword is printed in allocation usages:

    - ``always``: always printed
    - ``as-needed``: printed only where the grammar requires it
    )"),
      field<&R::connection>("connection", R"(
    When ``connection`` keyword is printed in connection usages:

    - ``always``: always printed
    - ``as-needed``: printed only where the grammar requires it
    )"),
      field<&R::connect>("connect", R"(
    When ``connect`` keyword is printed in interface usages:

    - ``always``: always printed
    - ``as-needed``: printed only where the grammar requires it
    )"),
      field<&R::transition>("transition", R"(
    When ``transition`` keyword is printed in transition usages:

    - ``always``: printed wherever the grammar permits it
    - ``as-needed``: printed only where the grammar requires it
    )"),
      field<&R::concern>("concern", R"(
    When ``concern`` keyword is printed in framed concern usages:

    - ``always``: always printed
    - ``as-needed``: printed only where the grammar requires it
    )"),
      field<&R::port>("port", R"(
    When ``port`` keyword is printed of default interface ends:

    - ``always``: always printed
    - ``never``: never printed
    )"),
      field<&R::null>("null", R"(
    Option for ``NullExpression`` formatting:

    - ``null``: always formatted as ``null``
    - ``brackets``: always formatted as ``()``
    )"),
      field<&R::specializes>("specializes",
                             R"(
    Choose between ``specializes`` and ``:>`` when formatting specializations and subclassifications:

    - ``keyword``: prints the keyword
    - ``token``: prints the token
    )"),
      field<&R::conjugates>("conjugates", R"(
    Choose between ``conjugates`` and ``~`` when formatting conjugations (KerML):

    - ``keyword``: prints the keyword
    - ``token``: prints the token
    )"),
      field<&R::subsets>("subsets", R"(
    Choose between ``subsets`` and ``:>`` when formatting subsettings:

    - ``keyword``: prints the keyword
    - ``token``: prints the token
    )"),
      field<&R::redefines>("redefines", "Options for ``redefines`` keyword formatting."),
      field<&R::references>("references", R"(
    Choose between ``references`` and ``::>`` when formatting reference subsettings:

    - ``keyword``: prints the keyword
    - ``token``: prints the token
    )"),
      field<&R::crosses>("crosses", R"(
    Choose between ``crosses`` and ``=>`` when formatting cross subsettings:

    - ``keyword``: prints the keyword
    - ``token``: prints the token
    )"),
      field<&R::typed_by>("typed-by", R"(
    Choose between ``typed by`` and ``:`` when formatting feature typings (KerML):

    - ``keyword``: prints the keyword
    - ``token``: prints the token
    )"),
      field<&R::defined_by>("defined-by", R"(
    Choose between ``defined by`` and ``:`` when formatting feature typings (SysML, use ``typed-by`` for KerML):

    - ``keyword``: prints the keyword
    - ``token``: prints the token
    )"),
      field<&R::equals>("equals", R"(
    When to print ``=`` in feature values:

    - ``as-needed``: printed only where the grammar requires it
    - ``always``: printed wherever the grammar accepts it
    )"),
  };
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "KeywordOptions", "Options for keyword formatting"};
};

// ---------------------------------------------------------------------------
// format

template <>
struct RecordSchema<sysml::conf::CommaOptions> {
  using R = sysml::conf::CommaOptions;
  static constexpr FieldSpec fields[] = {field<&R::sequence_expression>("sequence-expression", R"(
    When to insert a trailing comma in sequence expressions, such as ``= (a, b, c);``:

    - ``always``: always inserted
    - ``never``: never inserted
    - ``on-break``: inserted when the expression breaks
    )")};
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "CommaOptions", "Options for trailing comma placement."};
};

template <>
struct RecordSchema<sysml::conf::BinaryEndsFormat> {
  using R = sysml::conf::BinaryEndsFormat;
  static constexpr FieldSpec fields[] = {
      field<&R::allocation>("allocation", "How binary allocation usage ends are formatted."),
      field<&R::connector>("connector", "How binary connector ends are formatted."),
      field<&R::succession>("succession", "How binary succession ends are formatted."),
      field<&R::connection>("connection", "How binary connection usage ends are formatted."),
      field<&R::interface>("interface", "How binary interface usage ends are formatted."),
  };
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "BinaryEndsFormat", R"(
    Options for binary ends formatting:

    - ``always``: ends are printed as a binary declaration
    - ``never``: ends are printed as an n-ary declaration
    )"};
};

template <>
struct RecordSchema<sysml::conf::MergeOptions> {
  using R = sysml::conf::MergeOptions;
  static constexpr FieldSpec fields[] = {
      field<&R::disjoining>("disjoining", "Whether to merge consecutive disjoinings (KerML)."),
      field<&R::unioning>("unioning", "Whether to merge consecutive unionings (KerML)."),
      field<&R::intersecting>("intersecting", "Whether to merge consecutive intersectings (KerML)."),
      field<&R::differencing>("differencing", "Whether to merge consecutive differencings (KerML)."),
      field<&R::feature_chaining>("feature-chaining", "Whether to merge consecutive feature chainings (KerML)."),
      field<&R::type_featuring>("type-featuring", "Whether to merge consecutive type featurings (KerML)."),
  };
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "MergeOptions",
                                   "Options for merging consecutive declaration relationships."};
};

template <>
struct RecordSchema<sysml::conf::DeclFormat> {
  using R = sysml::conf::DeclFormat;
  static constexpr FieldSpec fields[] = {
      field<&R::multiplicity_placement>("multiplicity-placement", R"(
    Where multiplicity is placed in type declarations:

    - ``first``: before any specialization
    - ``first-specialization``: after the first specialization
    - ``last``: after all specializations
    )"),
      field<&R::ordered_nonunique>("ordered-nonunique", R"(
    How ``ordered`` and ``nonunique`` are ordered:

    - ``ordered``: ``ordered`` is printed first
    - ``nonunique``: ``nonunique`` is printed first
    )"),
      field<&R::merge>("merge", "Options for merging consecutive declaration relationships."),
  };
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "DeclFormat", "Format options for declarations"};
};

template <>
struct RecordSchema<sysml::conf::WhileLoopParentheses> {
  using R = sysml::conf::WhileLoopParentheses;
  static constexpr FieldSpec fields[] = {
      field<&R::condition>("condition", "When to parenthesize condition expression ``while (...)``."),
      field<&R::until>("until", "When to parenthesize until expression ``until (...)``."),
  };
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "WhileLoopParentheses",
                                   "Options for parenthesizing expressions in while loops."};
};

template <>
struct RecordSchema<sysml::conf::ParenthesesFormat> {
  using R = sysml::conf::ParenthesesFormat;
  static constexpr FieldSpec fields[] = {
      field<&R::while_loop>("while-loop", "Options for parentheses inside while loops."),
      field<&R::if_>("if", R"(
    When to parenthesize condition expression ``if (...)``:

    - ``always``: always parenthesized
    - ``never``: never parenthesized
    - ``on-break``: parenthesized only when the expression breaks
    )"),
      field<&R::transition_guard>("transition-guard", R"(
    When to parenthesize condition expression ``if (...)`` in transition usages:

    - ``always``: always parenthesized
    - ``never``: never parenthesized
    - ``on-break``: parenthesized only when the expression breaks
    )"),
      field<&R::filter>("filter", R"(
    When to parenthesize filter expression ``filter (...)``:

    - ``always``: always parenthesized
    - ``never``: never parenthesized
    - ``on-break``: parenthesized only when the expression breaks
    )"),
  };
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "ParenthesesFormat", R"(
    Options for expression parentheses formatting:

    - ``always``: the expression is printed with parentheses
    - ``never``: the expression is printed without them
    - ``on-break``: with parentheses only when the expression breaks
    )"};
};

template <>
struct RecordSchema<sysml::conf::BreakOptions> {
  using R = sysml::conf::BreakOptions;
  static constexpr FieldSpec fields[] = {
      field<&R::language>("language", R"(
    When to insert line break preceding ``language`` in textual representations:

    - ``always``: ``language`` starts a new line
    - ``as-needed``: the printer tries to keep it on the current line
    )"),
      field<&R::about>("about", R"(
    When to insert line break preceding ``about`` in comments:

    - ``always``: the ``about`` list starts a new line
    - ``as-needed``: the printer tries to keep it on the current line
    )"),
      field<&R::operator_>("operator", R"(
    Whether to insert line breaks in binary operators:

    - ``after``: the operator stays on the line of the left operand
    - ``before``: the operator moves to the line of the right operand
    )"),
      field<&R::force_bodies>("force-bodies",
                              "Whether to print all children on a new line, even if they otherwise fit on the same "
                              "line."),
  };
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "BreakOptions", "Options for inserting line breaks."};
};

template <>
struct RecordSchema<sysml::conf::SynthOptions> {
  using R = sysml::conf::SynthOptions;
  static constexpr FieldSpec fields[] = {field<&R::literal_real>("literal-real", R"(
    How to print synthetic ``LiteralReal`` values:

    - ``none``: implementation defined, typically fixed notation such as ``0.024``
    - ``exp``: exponential notation such as ``2.4e-2``
    - ``prec``: fixed or exponential notation, whichever suits the magnitude
    )")};
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "SynthOptions",
                                   "Options for printing synthetic elements."};
};

template <>
struct RecordSchema<sysml::conf::FormatOptions> {
  using R = sysml::conf::FormatOptions;
  static constexpr FieldSpec fields[] = {
      field<&R::strip_unnecessary_quotes>("strip-unnecessary-quotes",
                                          "Whether to strip quotes from quoted identifiers where possible. If true, "
                                          "quotes will be stripped from identifiers that have no restricted "
                                          "characters and do not clash with language keywords."),
      field<&R::trailing_comma>("trailing-comma", "Options for trailing comma placement."),
      field<&R::keywords>("keywords",
                          "Options for keyword formatting, switching between keywords and tokens, or omitting "
                          "keywords where possible."),
      field<&R::binary>("binary", RecordSchema<sysml::conf::BinaryEndsFormat>::spec.doc),
      field<&R::decl>("decl", "Options for declaration formatting."),
      field<&R::parentheses>("parentheses", RecordSchema<sysml::conf::ParenthesesFormat>::spec.doc),
      field<&R::breaks>("breaks", "Options for inserting line breaks."),
      field<&R::synth>("synth", "Options for printing synthetic elements."),
      field<&R::markdown>("markdown",
                          "Whether to treat ``Comment`` and ``Documentation`` bodies as Markdown. Markdown will "
                          "preserve whitespace at the end of the lines since it is significant, otherwise it will be "
                          "trimmed. This does not reformat paragraphs."),
      field<&R::empty_brackets>("empty-brackets", R"(
    Choose between ``{}`` and ``;`` when formatting empty children blocks:

    - ``always``: an empty block is printed as ``{}``
    - ``never``: an empty block is printed as a trailing ``;``
    )"),
  };
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "FormatOptions", "Formatter options for Vorlan"};
};

template <>
struct RecordSchema<sysml::conf::Format> {
  using R = sysml::conf::Format;
  static constexpr FieldSpec fields[] = {
      field<&R::line_width>("line-width",
                            "Formatter visual line-width limit. The formatter tries to fit formatted lines into "
                            "this number of visual columns."),
      field<&R::tab_width>("tab-width",
                           "Number of spaces for tabs if using space indentation. Takes priority over editor "
                           "settings if set. Defaults to ``4`` otherwise."),
      field<&R::tabs>("tabs",
                      "Indent using tabs instead of spaces. Takes priority over editor settings if set. Defaults to "
                      "``false`` otherwise."),
  };
  static constexpr RecordSpec spec =
      derived_spec<R, sysml::conf::FormatOptions>(fields, "Format", "Formatter options for Vorlan");
};

// ---------------------------------------------------------------------------
// The top level

template <>
struct RecordSchema<sysml::conf::Lint> {
  using R = sysml::conf::Lint;
  static constexpr FieldSpec fields[] = {
      field<&R::standard_library_package>("standard-library-package",
                                          "Severity to diagnose ``standard-library-package`` with. Disable with "
                                          "``off``."),
      field<&R::multiplicity_range_bound_result_types>("multiplicity-range-bound-result-types", R"(
    The expected type of multiplicity range bounds expression.

    ``integer``, the default, matches the language definition. ``natural`` is
    stricter, closer to the rule that bounds are never negative: it also finds
    bounds that could be negative where the expression cannot be evaluated
    eagerly.
    )"),
  };
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "Lint", "Configuration for validations and lints."};
};

template <>
struct RecordSchema<sysml::conf::EffectiveNameHints> {
  using R = sysml::conf::EffectiveNameHints;
  static constexpr FieldSpec fields[] = {
      field<&R::toggle>("toggle", conf_docs::toggle),
      field<&R::features>("features", "Name hints on non instantiation expression arguments."),
      field<&R::parameters>("parameters", "Name hints on positional instantiation expression arguments."),
  };
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "EffectiveNameHints",
                                   "Inlay hint options for effective names."};
};

template <>
struct RecordSchema<sysml::conf::RefHint> {
  using R = sysml::conf::RefHint;
  static constexpr FieldSpec fields[] = {field<&R::toggle>("toggle", conf_docs::toggle)};
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "RefHint", R"(
    Whether to show the ``ref`` keyword on non-composite features in SysML.

    .. code:: sysml

        part def P {
            /*ref*/ attribute a;
        }
    )"};
};

template <>
struct RecordSchema<sysml::conf::ConstantHint> {
  using R = sysml::conf::ConstantHint;
  static constexpr FieldSpec fields[] = {field<&R::toggle>("toggle", conf_docs::toggle)};
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "ConstantHint", R"(
    Whether to show the ``constant`` keyword on implicitly constant features in SysML.

    .. code:: sysml

        occurrence def O {
            /*constant*/ attribute id = 1;
        }
    )"};
};

template <>
struct RecordSchema<sysml::conf::ImpliedRedefinitionHints> {
  using R = sysml::conf::ImpliedRedefinitionHints;
  static constexpr FieldSpec fields[] = {
      field<&R::toggle>("toggle", conf_docs::toggle),
      field<&R::end>("end", "Whether to show implicit ``end`` redefinitions."),
      field<&R::argument>("argument", "Whether to show implicit directed feature redefinitions."),
  };
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "ImpliedRedefinitionHints", R"(
    Options for implicit redefinitions.

    .. code:: sysml

        connection def C {
            end a /* :>> source */;
        }
    )"};
};

template <>
struct RecordSchema<sysml::conf::ImpliedHeritageHints> {
  using R = sysml::conf::ImpliedHeritageHints;
  static constexpr FieldSpec fields[] = {
      field<&R::toggle>("toggle", conf_docs::toggle),
      field<&R::standard_library>("standard-library",
                                  "Whether to show implicit subsettings and subclassifications to standard library "
                                  "elements."),
      field<&R::cross_subsettings>("cross-subsettings",
                                   "Whether to show implicit cross subsettings. They often hold anonymous elements, "
                                   "which ``anonymous`` controls."),
      field<&R::anonymous>("anonymous",
                           "Whether to show implicit specializations to anonymous elements. Hovers still show the "
                           "tooltip of the actual target."),
      field<&R::redefinitions>("redefinitions", RecordSchema<sysml::conf::ImpliedRedefinitionHints>::spec.doc),
  };
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "ImpliedHeritageHints", R"(
    Options for implicit specialization hints.

    .. code:: sysml

        attribute a /* :> Base::dataValues */;
    )"};
};

template <>
struct RecordSchema<sysml::conf::InlayHints> {
  using R = sysml::conf::InlayHints;
  static constexpr FieldSpec fields[] = {
      field<&R::toggle>("toggle", conf_docs::toggle),
      field<&R::expose_visibility>("expose-visibility", "Whether to show implicit expose visibility (``protected``)."),
      field<&R::membership_import_names>("membership-import-names",
                                         "Whether to show the other imported name on membership imports."),
      field<&R::effective_names>("effective-names", "Inlay hint options for effective names."),
      field<&R::ref>("ref", RecordSchema<sysml::conf::RefHint>::spec.doc),
      field<&R::constant>("constant", RecordSchema<sysml::conf::ConstantHint>::spec.doc),
      field<&R::implicit_specializations>("implicit-specializations",
                                          RecordSchema<sysml::conf::ImpliedHeritageHints>::spec.doc),
  };
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "InlayHints", R"(
    Options for inlay hints.

    Models carry much implicit state; inlay hints show some of it as virtual
    text. There can be many hints, and the keyboard cannot reach them, so this
    table controls them one by one, independently of the editor, with a
    cascading ``toggle`` per group. They are a personal preference, best kept
    in the user-level configuration, for all projects or per project.

    Editors can also show hints only while, or except while, a key
    combination is held (in VS Code ``editor.inlayHints.enabled`` set to
    ``offUnlessPressed`` or ``onUnlessPressed``: Ctrl+Alt on Windows and
    Linux, Ctrl+Option on macOS).
    )"};
};

template <>
struct RecordSchema<sysml::conf::Lsp> {
  using R = sysml::conf::Lsp;
  static constexpr FieldSpec fields[] = {
      field<&R::completion_limit>("completion-limit",
                                  "The maximum number of completions shown in the autocomplete dropdown. Setting this "
                                  "to ``0`` will disable any limits. Lower values reduce completion latency."),
      field<&R::edit>("edit", R"(
    Document tiers treated as editable, affecting the renaming feature, and diagnostics:

    - ``project``: project files only
    - ``external``: project files and external libraries, but not the standard library
    - ``all``: every file, the standard library included
    )"),
      field<&R::inlay_hints>("inlay-hints", RecordSchema<sysml::conf::InlayHints>::spec.doc),
  };
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "Lsp", "Vorlan LSP options."};
};

template <>
struct RecordSchema<sysml::conf::Telemetry> {
  using R = sysml::conf::Telemetry;
  static constexpr FieldSpec fields[] = {field<&R::crash_reports>("crash-reports", R"(
    Whether crash reports are sent automatically.

    A value in a configuration file takes effect only once that file has been
    read; give it on the command line for a consistent setting. ``ignore``
    turns automatic sending off. See the telemetry documentation.
    )")};
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "Telemetry", "Telemetry options."};
};

template <>
struct RecordSchema<sysml::conf::Config> {
  using R = sysml::conf::Config;
  static constexpr FieldSpec fields[] = {
      field<&R::std>("std", R"(
    Path to the standard SysML library, e.g. ``sysml.library``.

    When unset, the compatible standard library shipped with Vorlan is used.
    Set it to try another version of the language or a customised library; a
    library other than the shipped one can give spurious and false-positive
    diagnostics.
    )"),
      field<&R::tarmel_dir>("tarmel-dir", "The package manager's directory.").unbound(),
      field<&R::include>("include", R"(
    Additional files and/or directories to include in the workspace.

    Useful for external libraries; files included this way are not validated.
    Hidden files and directories (a leading ``.``) are ignored unless included
    here. Glob patterns are accepted. Relative paths resolve against the
    current working directory on the command line, and against the
    configuration file's directory in a file.
    )"),
      field<&R::exclude>("exclude", ListMode::Append, R"(
    Files and/or directories to be omitted from automatic discovery, parsing, and analysis.

    Unlike other options, values are merged from inherited configurations
    instead of replaced. Useful to leave out generated folders such as
    ``build``, or large directories to speed up start-up. Exclusions apply
    before a file is parsed or a directory entered, but after the roots of
    ``include`` are resolved, so a directory in both is searched without
    recursion. Glob patterns are accepted; relative paths resolve against the
    directory being searched, as in ``.gitignore``.
    )"),
      field<&R::lint>("lint", "Configuration for validations and lints."),
      field<&R::lsp>("lsp", "LSP configuration."),
      field<&R::telemetry>("telemetry", "Telemetry configuration."),
      field<&R::format>("format", "Formatter configuration."),
  };
  static constexpr RecordSpec spec{fields, nullptr, nullptr, "Config", R"(
    Vorlan configuration using TOML 1.0.

    See https://toml.io/en/v1.0.0 for the file format. An example:

    .. code:: toml

        #:schema ./vorlan.schema.json
        std = "../sysml.library"
        include = []
        exclude = ["lib", "out", "dist"]

        [lsp]
        completion-limit = 256
        edit = "all"

        [telemetry]
        crash-reports = "ignore"

        [format]
        line-width = 100
        tab-width = 4
        tabs = false

        [format.keywords.null]
        fallback = "null"
        preserve = false

        [lint]
        standard-library-package = "warning"

    Glob Patterns
    -------------

    Some options accept glob patterns:

    - ``*`` matches zero or more characters in one path segment
    - ``?`` matches exactly one character
    - ``**`` matches any number of path segments, none included
    - ``{...}`` groups alternatives, as in the default ``*.{ker,sys}ml``
    - ``[...]`` matches one character of a set or range
    - ``[!...]`` matches one character outside a set or range
    - ``[^...]`` is the same as ``[!...]``

    A backslash escapes the next character, so directories are separated by
    ``/`` on every platform, Windows included. Patterns that begin with ``/``
    are absolute on every platform.
    )"};
};

}  // namespace vorlan::toml
