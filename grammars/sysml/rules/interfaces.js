/**
 * SysML grammar: interface bodies and their port ends.
 */

'use strict';

const { member, body } = require('./builders');

module.exports = {
  _interface_body: ($) => body($, $._interface_body_item),

  _interface_body_item: ($) =>
    choice(
      $._import,
      alias($._alias_member, $.Membership),
      alias($._definition_member, $.OwningMembership),
      alias($._variant_usage_member, $.VariantMembership),
      alias($._interface_non_occurrence_usage_member, $.FeatureMembership),
      alias($._default_interface_end_member, $.FeatureMembership),
      seq(
        optional($._source_succession),
        alias($._interface_occurrence_usage_member, $.FeatureMembership),
      ),
    ),

  _interface_non_occurrence_usage_member: ($) =>
    member($, choice(
      alias($._flagged_reference_usage, $.ReferenceUsage),
      $.AttributeUsage,
      $.EnumerationUsage,
      $.BindingConnectorAsUsage,
      $.SuccessionAsUsage,
    )),

  _interface_occurrence_usage_member: ($) => member($, $._occurrence_usage_element),

  _default_interface_end_member: ($) =>
    member($, alias($._default_interface_end, $.PortUsage)),

  // "end p : P;" in an interface: a port end. The same text is also a
  // reference usage with the flag "end" (read so only with other flags,
  // "ref x;" or "end ref x;"), and the port reading wins.
  _default_interface_end: ($) =>
    prec.dynamic(1, seq(field('is_end', 'end'), $._usage_declaration, $._usage_completion)),
};
