/**
 * SysML grammar: packages, their bodies and members, aliases, imports and
 * exposes.
 */

'use strict';

const { identification, relationshipBody } = require('../../common/helpers');
const { visibility } = require('../../common/names');
const elements = require('../../common/elements');
const { prefixMetadata, member, children, body } = require('./builders');

module.exports = {
  _package_body_element: ($) =>
    choice(
      alias($._package_member, $.OwningMembership),
      alias($._element_filter_member, $.ElementFilterMembership),
      alias($._alias_member, $.Membership),
      $._import,
    ),

  _package_member: ($) =>
    member($, choice($._definition_element, $._usage_element)),

  ...elements.elementFilterMember,

  ...elements.aliasMember,

  _relationship_body: ($) => relationshipBody($, alias($._owned_annotation, $.Annotation)),

  ...elements.imports,

  ...elements.importDeclarations,

  _filter_package: ($) =>
    seq(
      children(choice(
        alias($._membership_import_declaration, $.MembershipImport),
        alias($._namespace_import_declaration, $.NamespaceImport),
      )),
      repeat1(children(alias($._filter_package_member, $.ElementFilterMembership))),
    ),

  ...elements.filterPackageMember,

  _expose: ($) => choice($.MembershipExpose, $.NamespaceExpose),

  MembershipExpose: ($) =>
    seq(visibility($), 'expose', $._membership_import_declaration, $._relationship_body),

  NamespaceExpose: ($) =>
    seq(visibility($), 'expose', $._namespace_import_target, $._relationship_body),

  _extension_prefix: ($) => repeat1(prefixMetadata($)),

  Package: ($) =>
    seq(optional($._extension_prefix), 'package', identification($), $._package_body),

  LibraryPackage: ($) =>
    seq(
      optional(field('is_standard', 'standard')),
      'library',
      optional($._extension_prefix),
      'package',
      identification($),
      $._package_body,
    ),

  _package_body: ($) => body($, $._package_body_element),
};
