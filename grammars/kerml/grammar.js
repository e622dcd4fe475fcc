/**
 * KerML textual notation.
 *
 * Productions follow the published KerML notation; the node types are the
 * metaclass names (a visible node per element or relationship, hidden rules
 * only group syntax and pass their fields to the enclosing node). Lexical
 * rules, names and expressions come from ../common and are shared with SysML.
 *
 * Shapes worth knowing when reading trees:
 * - The root and every namespace body hold memberships in field children: a
 *   member element is an OwningMembership (field target), a feature in a type
 *   body a FeatureMembership, "member" features OwningMemberships, aliases
 *   Memberships, imports MembershipImport/NamespaceImport.
 * - Specializations written in a declaration are relationship nodes in field
 *   heritage (Specialization, Subclassification, FeatureTyping, Subsetting,
 *   ReferenceSubsetting, CrossSubsetting, Redefinition, Conjugation) or
 *   type_relationships (Unioning, Intersecting, Differencing, Disjoining,
 *   FeatureInverting, TypeFeaturing, FeatureChaining), each with field target.
 * - Prefix metadata "#M" is an OwningMembership > MetadataFeature in field
 *   prefixes (an Annotation for a dependency).
 *
 * Table size. Every declaration kind can stand in several bodies (namespace,
 * package, type, function, metadata and relationship bodies), and each of its
 * productions gets its own states for every body it ends in. Optional parts
 * are therefore grouped into hidden rules (_type_declaration,
 * _feature_completion, _relationship_body, ...) so that each kind has only a
 * few productions, and a prefix is one rule shared by the kinds that it
 * begins rather than repeated inside each of them.
 */

'use strict';

const lexical = require('../common/lexical');
const names = require('../common/names');
const expressions = require('../common/expressions');
const elements = require('../common/elements');
const {
  commaSep1Tolerant,
  keywordOrUnexpected,
  identification,
  featureIdentification,
  relationshipBody,
  specializationList,
  SPECIALIZES,
  SUBSETS,
  REFERENCES,
  REDEFINES,
} = require('../common/helpers');

const { reference, featureChain, visibility } = names;
const { ownedMultiplicity } = expressions;

const KERML_KEYWORDS = [
  'assoc', 'behavior', 'bool', 'chains', 'class', 'classifier', 'composite',
  'conjugate', 'conjugates', 'conjugation', 'connector', 'const', 'datatype',
  'differences', 'disjoining', 'disjoint', 'expr', 'feature', 'featured',
  'featuring', 'function', 'interaction', 'intersects', 'inv', 'inverse',
  'inverting', 'member', 'metaclass', 'multiplicity', 'namespace', 'portion',
  'predicate', 'redefinition', 'specialization', 'step', 'struct',
  'subclassifier', 'subset', 'subtype', 'type', 'typed', 'typing', 'unions',
  'var',
];

const KEYWORDS = [...lexical.SHARED_KEYWORDS, ...KERML_KEYWORDS];

// Conjugation's symbol and keyword spelling.
const CONJUGATES = ['~', 'conjugates'];

function typedBy($, item) {
  return choice(
    keywordOrUnexpected($, ':', commaSep1Tolerant($, item)),
    seq('typed', 'by', commaSep1Tolerant($, item)),
    alias(seq('typed', 'by'), $.UNEXPECTED),
  );
}

// A reference or an owned feature chain (GeneralType, SpecificType).
function typeOrChain($, type) {
  return choice(reference($, type), featureChain($));
}

function prefixMetadata($) {
  return field('prefixes', alias($._prefix_metadata_member, $.OwningMembership));
}

// Head of every feature kind: the optional prefix, then the kind's keyword.
function featureLead($, keyword) {
  return seq(optional($._feature_lead), keyword);
}

function featureFlag($) {
  return choice(
    field('direction', $.FeatureDirectionKind),
    field('is_derived', 'derived'),
    field('is_abstract', 'abstract'),
    field('is_composite', 'composite'),
    field('is_portion', 'portion'),
    field('is_variable', 'var'),
    field('is_constant', 'const'),
    field('is_end', 'end'),
  );
}

function optionalDeclaration($) {
  return optional($._feature_declaration);
}

function featureValue($) {
  return optional(field('feature_value', $.FeatureValue));
}

// The declaration after a type or classifier keyword: "all", identification
// and declaration parts, each optional but not all absent.
function typeDeclaration($, part) {
  return choice(
    seq(field('is_sufficient', 'all'), identification($), repeat(part)),
    seq(featureIdentification($), repeat(part)),
    repeat1(part),
  );
}

module.exports = grammar({
  name: 'kerml',

  word: lexical.word,

  extras: lexical.extras,

  reserved: lexical.reservedWords(KEYWORDS),

  conflicts: ($) => [
    ...expressions.conflicts($),
    // "abstract" begins the flags of types and of features alike; after it,
    // "abstract" or "#M" continue either. The keyword after the prefix
    // decides. A leading run of "#M" is no conflict: every declaration reads
    // it as the same rule (_namespace_prefix).
    [$._type_flags, $._feature_flags],
    // "#M" before "dependency" is an Annotation, elsewhere an
    // OwningMembership; the keyword after the prefix decides.
    [$._prefix_metadata_member, $._prefix_metadata_annotation],
    // "import A::B" continues the name at "::"; "import A::*" and
    // "import A::**" end it there. Decided by the token after "::".
    [$.ElementReference],
    // In a function or expression body, "x[1]" begins a feature with a
    // multiplicity ("x[1];") or a bracket expression ("x[1]" as result).
    [$.ElementReference, $._feature_declaration],
    // A flow end "a.b.c" is the reference subsetting a.b and the flow
    // feature c: where the chain stops shows only at "to" or the body.
    [$.FeatureChaining, $._feature_or_chain_target],
    // ... and the same question one link further: whether the chain of the
    // reference subsetting continues after "b".
    [$._feature_chain],
    // A payload "x[1]" is typed by x, "x[1] : T" is named x.
    [$.ElementReference, $.PayloadFeature],
    // In a function body "~x[1]" is a feature conjugated to x with a
    // multiplicity ("~x[1];") or the unary "~" of a bracket expression.
    [$._feature_reference_member, $._type_or_chain_target],
  ],

  rules: {
    // The root namespace of a file: its top-level memberships and imports.
    Namespace: ($) => repeat(field('children', $._namespace_body_element)),

    ...lexical.tokens,
    ...names.rules,
    ...expressions.rules,

    // ---------------------------------------------------------------
    // Namespaces, packages, memberships and imports

    _namespace_body_element: ($) =>
      choice(
        alias($._namespace_member, $.OwningMembership),
        alias($._alias_member, $.Membership),
        $._import,
      ),

    _namespace_member: ($) =>
      seq(visibility($), field('target', choice($._member_element, $._feature_element))),

    ...elements.aliasMember,

    ...elements.imports,

    ...elements.importDeclarations,

    _filter_package: ($) =>
      seq(
        field('children', choice(
          alias($._membership_import_declaration, $.MembershipImport),
          alias($._namespace_import_declaration, $.NamespaceImport),
        )),
        repeat1(field('children', alias($._filter_package_member, $.ElementFilterMembership))),
      ),

    ...elements.filterPackageMember,

    _namespace_prefix: ($) => repeat1(prefixMetadata($)),

    _namespace_declaration: ($) =>
      seq(optional($._namespace_prefix), 'namespace', identification($), $._namespace_body),

    _namespace_body: ($) =>
      choice(';', seq('{', repeat(field('children', $._namespace_body_element)), '}')),

    Package: ($) =>
      seq(optional($._namespace_prefix), 'package', identification($), $._package_body),

    LibraryPackage: ($) =>
      seq(
        optional(field('is_standard', 'standard')),
        'library',
        optional($._namespace_prefix),
        'package',
        identification($),
        $._package_body,
      ),

    _package_body: ($) =>
      choice(';', seq('{', repeat(field('children', choice(
        $._namespace_body_element,
        alias($._element_filter_member, $.ElementFilterMembership),
      ))), '}')),

    ...elements.elementFilterMember,

    // ---------------------------------------------------------------
    // Element groups

    _member_element: ($) => choice($._annotating_element, $._non_feature_element),

    _annotating_element: ($) =>
      choice($.Comment, $.Documentation, $.TextualRepresentation, $.MetadataFeature),

    _non_feature_element: ($) =>
      choice(
        $.Dependency,
        alias($._namespace_declaration, $.Namespace),
        $.Type,
        $.Classifier,
        $.DataType,
        $.Class,
        $.Structure,
        $.Metaclass,
        $.Association,
        $.AssociationStructure,
        $.Interaction,
        $.Behavior,
        $.Function,
        $.Predicate,
        $.Multiplicity,
        $.MultiplicityRange,
        $.Package,
        $.LibraryPackage,
        $.Specialization,
        $.Conjugation,
        $.Subclassification,
        $.Disjoining,
        $.FeatureInverting,
        $.FeatureTyping,
        $.Subsetting,
        $.Redefinition,
        $.TypeFeaturing,
      ),

    _feature_element: ($) =>
      choice(
        $.Feature,
        $.Step,
        $.Expression,
        $.BooleanExpression,
        $.Invariant,
        $.Connector,
        $.BindingConnector,
        $.Succession,
        $.Flow,
        $.SuccessionFlow,
      ),

    _relationship_body: ($) => relationshipBody($, $._relationship_owned_element),

    // Elements owned by a relationship's own body.
    _relationship_owned_element: ($) =>
      choice(
        $._non_feature_element,
        $._feature_element,
        alias($._owned_annotation, $.Annotation),
      ),

    // ---------------------------------------------------------------
    // Annotations, comments, documentation, metadata

    ...elements.annotations,

    _prefix_metadata_member: ($) =>
      seq('#', field('target', alias($._prefix_metadata_feature, $.MetadataFeature))),

    _prefix_metadata_annotation: ($) =>
      seq('#', field('target', alias($._prefix_metadata_feature, $.MetadataFeature))),

    _prefix_metadata_feature: ($) =>
      field('heritage', alias($._metaclass_typing, $.FeatureTyping)),

    ...elements.metaclassTyping,

    MetadataFeature: ($) =>
      seq(
        optional($._namespace_prefix),
        $._metadata_keyword,
        optional($._metadata_feature_identification),
        field('heritage', alias($._metaclass_typing, $.FeatureTyping)),
        optional($._about),
        $._metadata_body,
      ),

    _metadata_keyword: (_) => choice('@', 'metadata'),

    _metadata_feature_identification: ($) =>
      seq(featureIdentification($), choice(':', seq('typed', 'by'))),

    _metadata_body: ($) =>
      choice(';', seq('{', repeat(field('children', choice(
        alias($._non_feature_member, $.OwningMembership),
        alias($._metadata_body_feature_member, $.FeatureMembership),
        alias($._alias_member, $.Membership),
        $._import,
      ))), '}')),

    _metadata_body_feature_member: ($) =>
      field('target', alias($._metadata_body_feature, $.Feature)),

    _metadata_body_feature: ($) =>
      seq(
        optional('feature'),
        optional(choice(...REDEFINES)),
        field('heritage', alias($._owned_redefinition, $.Redefinition)),
        repeat($._feature_specialization_part),
        featureValue($),
        $._metadata_body,
      ),

    // ---------------------------------------------------------------
    // Dependencies

    _dependency_prefix: ($) =>
      repeat1(field('prefixes', alias($._prefix_metadata_annotation, $.Annotation))),

    Dependency: ($) =>
      seq(
        optional($._dependency_prefix),
        'dependency',
        optional($._dependency_identification),
        $._dependency_clients,
        'to',
        $._dependency_suppliers,
        $._relationship_body,
      ),

    _dependency_identification: ($) => seq(identification($), 'from'),

    _dependency_clients: ($) => commaSep1Tolerant($, field('client', $.ElementReference)),

    _dependency_suppliers: ($) => commaSep1Tolerant($, field('supplier', $.ElementReference)),

    // ---------------------------------------------------------------
    // Types and classifiers

    // "abstract" and prefix metadata in any order. A leading run of
    // metadata is the one every declaration shares (_namespace_prefix), so
    // that "#M #N" commits to no kind; the keyword after the prefix decides.
    _type_prefix: ($) =>
      choice(seq(optional($._namespace_prefix), $._type_flags), $._namespace_prefix),

    _type_flags: ($) =>
      seq(
        field('is_abstract', 'abstract'),
        repeat(choice(field('is_abstract', 'abstract'), prefixMetadata($))),
      ),

    Type: ($) =>
      seq(optional($._type_prefix), 'type', optional($._type_declaration), $._type_body),

    _type_declaration: ($) => typeDeclaration($, $._type_declaration_part),

    _classifier_declaration: ($) => typeDeclaration($, $._classifier_declaration_part),

    Classifier: ($) => classifier($, 'classifier', $._type_body),
    DataType: ($) => classifier($, 'datatype', $._type_body),
    Class: ($) => classifier($, 'class', $._type_body),
    Structure: ($) => classifier($, 'struct', $._type_body),
    Association: ($) => classifier($, 'assoc', $._type_body),
    AssociationStructure: ($) => classifier($, seq('assoc', 'struct'), $._type_body),
    Interaction: ($) => classifier($, 'interaction', $._type_body),
    Behavior: ($) => classifier($, 'behavior', $._type_body),
    Metaclass: ($) => classifier($, 'metaclass', $._type_body),
    Function: ($) => classifier($, 'function', $._function_body),
    Predicate: ($) => classifier($, 'predicate', $._function_body),

    _type_body: ($) =>
      choice(';', seq('{', repeat(field('children', $._type_body_element)), '}')),

    _type_body_element: ($) =>
      choice(
        alias($._non_feature_member, $.OwningMembership),
        alias($._type_feature_member, $.OwningMembership),
        alias($._owned_feature_member, $.FeatureMembership),
        alias($._alias_member, $.Membership),
        $._import,
      ),

    _non_feature_member: ($) => seq(visibility($), field('target', $._member_element)),

    _type_feature_member: ($) =>
      seq(visibility($), 'member', field('target', $._feature_element)),

    _owned_feature_member: ($) => seq(visibility($), field('target', $._feature_element)),

    _function_body: ($) => choice(';', seq('{', optional($._function_body_part), '}')),

    _function_body_part: ($) =>
      choice(
        seq(
          repeat1(field('children', choice(
            $._type_body_element,
            alias($._return_feature_member, $.ReturnParameterMembership),
          ))),
          optional($._result_expression),
        ),
        $._result_expression,
      ),

    _expression_body_part: ($) => $._function_body_part,

    _return_feature_member: ($) =>
      seq(visibility($), 'return', field('target', $._feature_element)),

    ...elements.resultExpression,

    _result_expression_member: ($) => seq(visibility($), field('target', $._owned_expression)),

    // Parts of type and classifier declarations.
    _type_relationship_part: ($) =>
      choice(
        choice(
          seq('disjoint', 'from', commaSep1Tolerant($,
            field('type_relationships', alias($._owned_disjoining, $.Disjoining)))),
          alias(seq('disjoint', 'from'), $.UNEXPECTED),
        ),
        keywordOrUnexpected($, 'unions', commaSep1Tolerant($,
          field('type_relationships', alias($._type_or_chain_target, $.Unioning)))),
        keywordOrUnexpected($, 'intersects', commaSep1Tolerant($,
          field('type_relationships', alias($._type_or_chain_target, $.Intersecting)))),
        keywordOrUnexpected($, 'differences', commaSep1Tolerant($,
          field('type_relationships', alias($._type_or_chain_target, $.Differencing)))),
      ),

    _conjugation_part: ($) =>
      choice(...CONJUGATES.map((symbol) => keywordOrUnexpected($, symbol,
        field('heritage', alias($._type_or_chain_target, $.Conjugation))))),

    _type_or_chain_target: ($) => field('target', typeOrChain($, 'TypeReference')),

    _owned_disjoining: ($) => field('target', typeOrChain($, 'TypeReference')),

    _type_declaration_part: ($) =>
      choice(
        field('multiplicity', ownedMultiplicity($)),
        specializationList($, SPECIALIZES,
          field('heritage', alias($._type_or_chain_target, $.Specialization))),
        $._conjugation_part,
        $._type_relationship_part,
      ),

    _classifier_declaration_part: ($) =>
      choice(
        field('multiplicity', ownedMultiplicity($)),
        specializationList($, SPECIALIZES,
          field('heritage', alias($._owned_subclassification, $.Subclassification))),
        $._conjugation_part,
        $._type_relationship_part,
      ),

    ...elements.ownedSubclassification,

    // ---------------------------------------------------------------
    // Features

    // Flags and prefix metadata in any order (a leading run of metadata
    // shared as in _type_prefix).
    _feature_prefix: ($) =>
      choice(seq(optional($._namespace_prefix), $._feature_flags), $._namespace_prefix),

    _feature_flags: ($) => seq(featureFlag($), repeat(choice(featureFlag($), prefixMetadata($)))),

    // The prefix before a feature keyword: it may be followed by the cross
    // feature of an end ("end [1] x feature y") and more prefix metadata.
    _feature_lead: ($) =>
      seq(
        $._feature_prefix,
        optional(seq(
          field('cross_feature', alias($._owned_cross_feature_member, $.OwningMembership)),
          optional($._namespace_prefix),
        )),
      ),

    _owned_cross_feature_member: ($) =>
      field('target', alias($._feature_declaration, $.Feature)),

    _feature_declaration: ($) =>
      seq(
        optional(field('is_sufficient', 'all')),
        choice(
          seq(featureIdentification($), repeat($._feature_declaration_part)),
          repeat1($._feature_declaration_part),
        ),
      ),

    _feature_specialization_part: ($) =>
      elements.featureSpecializationPart($,
        typedBy($, field('heritage', alias($._type_or_chain_target, $.FeatureTyping)))),

    _feature_declaration_part: ($) =>
      choice(
        $._feature_specialization_part,
        $._conjugation_part,
        $._type_relationship_part,
        seq('chains', field('type_relationships', $.FeatureChaining),
          repeat(seq('.', field('type_relationships', $.FeatureChaining)))),
        seq('inverse', 'of',
          field('type_relationships', alias($._feature_or_chain_target, $.FeatureInverting))),
        seq('featured', 'by', commaSep1Tolerant($,
          field('type_relationships', alias($._owned_type_featuring, $.TypeFeaturing)))),
      ),

    _feature_or_chain_target: ($) => field('target', typeOrChain($, 'FeatureReference')),

    _owned_redefinition: ($) => field('target', typeOrChain($, 'FeatureReference')),

    _owned_type_featuring: ($) => field('target', reference($, 'TypeReference')),

    Feature: ($) =>
      seq(
        choice(
          seq(featureLead($, 'feature'), optionalDeclaration($)),
          seq(optional($._feature_prefix), $._feature_declaration),
        ),
        $._feature_completion,
      ),

    Step: ($) => seq(featureLead($, 'step'), optionalDeclaration($), $._feature_completion),

    Expression: ($) =>
      seq(featureLead($, 'expr'), optionalDeclaration($), $._expression_completion),

    BooleanExpression: ($) =>
      seq(featureLead($, 'bool'), optionalDeclaration($), $._expression_completion),

    Invariant: ($) =>
      seq(
        featureLead($, 'inv'),
        optional($._invariant_truth),
        optionalDeclaration($),
        $._expression_completion,
      ),

    _invariant_truth: ($) => choice('true', field('is_negated', 'false')),

    // The value and body that end a feature.
    _feature_completion: ($) => seq(featureValue($), $._type_body),

    _expression_completion: ($) => seq(featureValue($), $._function_body),

    // Connectors

    _connector_end_member: ($) =>
      field('target', alias($._connector_end, $.Feature)),

    _connector_end: ($) =>
      seq(
        optional(field('cross_feature', alias($._owned_cross_multiplicity_member, $.OwningMembership))),
        optional(seq(field('declared_name', $.NAME), choice(...REFERENCES))),
        field('heritage', alias($._feature_or_chain_target, $.ReferenceSubsetting)),
      ),

    ...elements.crossMultiplicity,

    _end: ($) => field('ends', alias($._connector_end_member, $.EndFeatureMembership)),

    Connector: ($) =>
      seq(featureLead($, 'connector'), optional($._connector_declaration), $._type_body),

    _connector_declaration: ($) =>
      choice(
        seq($._feature_declaration, featureValue($)),
        field('feature_value', $.FeatureValue),
        seq(
          optional(choice(
            seq(optional($._feature_declaration), 'from'),
            seq(field('is_sufficient', 'all'), optional('from')),
          )),
          $._end, 'to', $._end,
        ),
        seq(
          optional($._feature_declaration),
          '(', commaSep1Tolerant($, $._end), ')',
        ),
      ),

    BindingConnector: ($) =>
      seq(featureLead($, 'binding'), optional($._binding_declaration), $._type_body),

    _binding_declaration: ($) => binaryConnectorDeclaration($, 'of', '='),

    Succession: ($) =>
      seq(featureLead($, 'succession'), optional($._succession_declaration), $._type_body),

    _succession_declaration: ($) => binaryConnectorDeclaration($, 'first', 'then'),

    // Flows

    Flow: ($) => seq(featureLead($, 'flow'), optional($._flow_declaration), $._type_body),

    SuccessionFlow: ($) =>
      seq(featureLead($, seq('succession', 'flow')), optional($._flow_declaration), $._type_body),

    _flow_declaration: ($) =>
      choice(
        seq(
          $._feature_declaration,
          featureValue($),
          optional($._payload_part),
          optional($._flow_ends),
        ),
        seq($._payload_part, optional($._flow_ends)),
        $._flow_ends,
        seq(optional(field('is_sufficient', 'all')), $._flow_end, 'to', $._flow_end),
      ),

    ...elements.payloadPart,

    ...elements.flowEnds,

    _payload_feature_member: ($) => field('target', $.PayloadFeature),

    PayloadFeature: ($) =>
      choice(
        seq(
          featureIdentification($),
          choice(
            seq(repeat1($._payload_specialization_part), featureValue($)),
            field('feature_value', $.FeatureValue),
          ),
        ),
        seq(
          field('heritage', alias($._type_or_chain_target, $.FeatureTyping)),
          optional(field('multiplicity', ownedMultiplicity($))),
        ),
        seq(
          field('multiplicity', ownedMultiplicity($)),
          optional(field('heritage', alias($._type_or_chain_target, $.FeatureTyping))),
        ),
      ),

    _payload_specialization_part: ($) =>
      elements.featureSpecializationPart($,
        typedBy($, field('heritage', alias($._type_or_chain_target, $.FeatureTyping)))),

    ...elements.flowEnd,

    _flow_feature_member: ($) => field('target', alias($._flow_feature, $.Feature)),

    ...elements.flowFeature,

    // ---------------------------------------------------------------
    // Multiplicities

    Multiplicity: ($) =>
      seq(
        'multiplicity',
        identification($),
        specializationList($, SUBSETS,
          field('heritage', alias($._feature_or_chain_target, $.Subsetting))),
        $._type_body,
      ),

    MultiplicityRange: ($) =>
      seq('multiplicity', identification($), $._multiplicity_bounds, $._type_body),

    // ---------------------------------------------------------------
    // Standalone relationship declarations

    Specialization: ($) =>
      relationshipDeclaration($, $._specialization_head, 'subtype',
        $._type_or_chain, $._specializes, $._type_or_chain),

    Subclassification: ($) =>
      relationshipDeclaration($, $._specialization_head, 'subclassifier',
        $._classifier_reference, $._specializes, $._classifier_reference),

    FeatureTyping: ($) =>
      relationshipDeclaration($, $._specialization_head, 'typing',
        $._feature_reference, $._typed_by, $._type_or_chain),

    Subsetting: ($) =>
      relationshipDeclaration($, $._specialization_head, 'subset',
        $._feature_or_chain, $._subsets, $._feature_or_chain),

    Redefinition: ($) =>
      relationshipDeclaration($, $._specialization_head, 'redefinition',
        $._feature_or_chain, $._redefines, $._feature_or_chain),

    Conjugation: ($) =>
      relationshipDeclaration($, $._conjugation_head, 'conjugate',
        $._type_or_chain, $._conjugates, $._type_or_chain),

    Disjoining: ($) =>
      relationshipDeclaration($, $._disjoining_head, 'disjoint',
        $._type_or_chain, 'from', $._type_or_chain),

    FeatureInverting: ($) =>
      relationshipDeclaration($, $._inverting_head, 'inverse',
        $._feature_or_chain, 'of', $._feature_or_chain),

    // The optional declaring keyword and identification of a relationship.
    _specialization_head: ($) => seq('specialization', identification($)),
    _conjugation_head: ($) => seq('conjugation', identification($)),
    _disjoining_head: ($) => seq('disjoining', identification($)),
    _inverting_head: ($) => seq('inverting', identification($)),

    // Ends and separators of standalone relationships.
    _type_or_chain: ($) => typeOrChain($, 'TypeReference'),
    _feature_or_chain: ($) => typeOrChain($, 'FeatureReference'),
    _classifier_reference: ($) => reference($, 'ClassifierReference'),
    _feature_reference: ($) => reference($, 'FeatureReference'),
    _specializes: (_) => choice(...SPECIALIZES),
    _typed_by: (_) => choice(':', seq('typed', 'by')),
    _subsets: (_) => choice(...SUBSETS),
    _redefines: (_) => choice(...REDEFINES),
    _conjugates: (_) => choice(...CONJUGATES),

    TypeFeaturing: ($) =>
      seq(
        'featuring',
        optional(seq(identification($), 'of')),
        field('source', reference($, 'FeatureReference')),
        'by',
        field('target', reference($, 'TypeReference')),
        $._relationship_body,
      ),
  },
});

// A standalone relationship declaration: an optional head (declaring keyword
// and identification), the relationship keyword, then source, separator and
// target, and a relationship body.
function relationshipDeclaration($, head, keyword, source, separator, target) {
  return seq(
    optional(head),
    keyword,
    field('source', source),
    separator,
    field('target', target),
    $._relationship_body,
  );
}

// The declaration of a binding or succession: a feature declaration, "all",
// or neither, then "<keyword> end <separator> end" (the keyword optional
// where no feature declaration precedes).
function binaryConnectorDeclaration($, keyword, separator) {
  return choice(
    seq($._feature_declaration, optional(seq(keyword, $._end, separator, $._end))),
    seq(field('is_sufficient', 'all'),
      optional(seq(optional(keyword), $._end, separator, $._end))),
    seq(optional(keyword), $._end, separator, $._end),
  );
}

// Classifier kinds: prefix, keyword, declaration, body.
function classifier($, keyword, body) {
  return seq(optional($._type_prefix), keyword, optional($._classifier_declaration), body);
}
