;; sysml/training/40. Filtering/Filtering Example-2.sysml
;; resolved references
(Namespace
  (OwningMembership
    (Package Filtering Example-2
      (MembershipImport to ScalarValues::Boolean/owningMembership)
      (OwningMembership
        (MetadataDefinition Safety
          (FeatureMembership
            (AttributeUsage isMandatory
              (FeatureTyping to ScalarValues::Boolean)))))
      (OwningMembership
        (PartUsage vehicle
          (FeatureMembership
            (PartUsage interior
              (FeatureMembership
                (PartUsage alarm))
              (FeatureMembership
                (PartUsage seatBelt
                  (OwningMembership
                    (MultiplicityRange
                      (OwningMembership
                        (LiteralInteger))))
                  (OwningMembership
                    (MetadataUsage
                      (FeatureTyping to 'Filtering Example-2'::Safety)
                      (FeatureMembership
                        (ReferenceUsage isMandatory
                          (Redefinition to 'Filtering Example-2'::Safety::isMandatory)
                          (FeatureValue
                            (LiteralBoolean))))))))
              (FeatureMembership
                (PartUsage frontSeat
                  (OwningMembership
                    (MultiplicityRange
                      (OwningMembership
                        (LiteralInteger))))))
              (FeatureMembership
                (PartUsage driverAirBag
                  (OwningMembership
                    (MetadataUsage
                      (FeatureTyping to 'Filtering Example-2'::Safety)
                      (FeatureMembership
                        (ReferenceUsage isMandatory
                          (Redefinition to 'Filtering Example-2'::Safety::isMandatory)
                          (FeatureValue
                            (LiteralBoolean))))))))))
          (FeatureMembership
            (PartUsage bodyAssy
              (FeatureMembership
                (PartUsage body))
              (FeatureMembership
                (PartUsage bumper
                  (OwningMembership
                    (MetadataUsage
                      (FeatureTyping to 'Filtering Example-2'::Safety)
                      (FeatureMembership
                        (ReferenceUsage isMandatory
                          (Redefinition to 'Filtering Example-2'::Safety::isMandatory)
                          (FeatureValue
                            (LiteralBoolean))))))))
              (FeatureMembership
                (PartUsage keylessEntry))))
          (FeatureMembership
            (PartUsage wheelAssy
              (FeatureMembership
                (PartUsage wheel
                  (OwningMembership
                    (MultiplicityRange
                      (OwningMembership
                        (LiteralInteger))))))
              (FeatureMembership
                (PartUsage antilockBrakes
                  (OwningMembership
                    (MultiplicityRange
                      (OwningMembership
                        (LiteralInteger))))
                  (OwningMembership
                    (MetadataUsage
                      (FeatureTyping to 'Filtering Example-2'::Safety)
                      (FeatureMembership
                        (ReferenceUsage isMandatory
                          (Redefinition to 'Filtering Example-2'::Safety::isMandatory)
                          (FeatureValue
                            (LiteralBoolean))))))))))))
      (OwningMembership
        (Package Safety Features
          (OwningMembership
            (Comment))
          (NamespaceImport
            (Package
              (MembershipImport to 'Filtering Example-2'::vehicle/owningMembership)
              (ElementFilterMembership
                (OperatorExpression
                  (ParameterMembership
                    (Feature
                      (FeatureTyping to 'Filtering Example-2'::Safety)))))))))
      (OwningMembership
        (Package Mandatory Safety Features
          (OwningMembership
            (Comment))
          (NamespaceImport
            (Package
              (MembershipImport to 'Filtering Example-2'::vehicle/owningMembership)
              (ElementFilterMembership
                (OperatorExpression
                  (ParameterMembership
                    (OperatorExpression
                      (ParameterMembership
                        (Feature
                          (FeatureTyping to 'Filtering Example-2'::Safety)))))
                  (ParameterMembership
                    (FeatureChainExpression
                      (ParameterMembership
                        (OperatorExpression
                          (ReturnParameterMembership
                            (Feature
                              (FeatureTyping to 'Filtering Example-2'::Safety)))))
                      (Membership))))))))))))
;; analysis
(Namespace
  (OwningMembership
    (Package Filtering Example-2
      (MembershipImport to ScalarValues::Boolean/owningMembership)
      (OwningMembership
        (MetadataDefinition Safety
          (Subclassification to Metadata::MetadataItem)
          (FeatureMembership
            (AttributeUsage isMandatory
              (FeatureTyping to ScalarValues::Boolean)
              (Subsetting to Base::dataValues)))))
      (OwningMembership
        (PartUsage vehicle
          (Subsetting to Parts::parts)
          (FeatureMembership
            (PartUsage interior
              (Subsetting to Items::Item::subparts)
              (FeatureMembership
                (PartUsage alarm
                  (Subsetting to Items::Item::subparts)))
              (FeatureMembership
                (PartUsage seatBelt
                  (OwningMembership
                    (MultiplicityRange
                      (Subsetting to Base::naturals)
                      (TypeFeaturing to 'Filtering Example-2'::vehicle::interior)
                      (OwningMembership
                        (LiteralInteger
                          (Subsetting to Performances::literalIntegerEvaluations)
                          (TypeFeaturing to 'Filtering Example-2'::vehicle::interior)))))
                  (Subsetting to Items::Item::subparts)
                  (OwningMembership
                    (MetadataUsage
                      (FeatureTyping to 'Filtering Example-2'::Safety)
                      (Subsetting to Metadata::metadataItems)
                      (FeatureMembership
                        (ReferenceUsage isMandatory
                          (Redefinition to 'Filtering Example-2'::Safety::isMandatory)
                          (FeatureValue
                            (LiteralBoolean
                              (Subsetting to Performances::literalBooleanEvaluations)
                              (TypeFeaturing to 'Filtering Example-2'::vehicle::interior::seatBelt::(anonymous MetadataUsage))))))))))
              (FeatureMembership
                (PartUsage frontSeat
                  (OwningMembership
                    (MultiplicityRange
                      (Subsetting to Base::naturals)
                      (TypeFeaturing to 'Filtering Example-2'::vehicle::interior)
                      (OwningMembership
                        (LiteralInteger
                          (Subsetting to Performances::literalIntegerEvaluations)
                          (TypeFeaturing to 'Filtering Example-2'::vehicle::interior)))))
                  (Subsetting to Items::Item::subparts)))
              (FeatureMembership
                (PartUsage driverAirBag
                  (Subsetting to Items::Item::subparts)
                  (OwningMembership
                    (MetadataUsage
                      (FeatureTyping to 'Filtering Example-2'::Safety)
                      (Subsetting to Metadata::metadataItems)
                      (FeatureMembership
                        (ReferenceUsage isMandatory
                          (Redefinition to 'Filtering Example-2'::Safety::isMandatory)
                          (FeatureValue
                            (LiteralBoolean
                              (Subsetting to Performances::literalBooleanEvaluations)
                              (TypeFeaturing to 'Filtering Example-2'::vehicle::interior::driverAirBag::(anonymous MetadataUsage))))))))))))
          (FeatureMembership
            (PartUsage bodyAssy
              (Subsetting to Items::Item::subparts)
              (FeatureMembership
                (PartUsage body
                  (Subsetting to Items::Item::subparts)))
              (FeatureMembership
                (PartUsage bumper
                  (Subsetting to Items::Item::subparts)
                  (OwningMembership
                    (MetadataUsage
                      (FeatureTyping to 'Filtering Example-2'::Safety)
                      (Subsetting to Metadata::metadataItems)
                      (FeatureMembership
                        (ReferenceUsage isMandatory
                          (Redefinition to 'Filtering Example-2'::Safety::isMandatory)
                          (FeatureValue
                            (LiteralBoolean
                              (Subsetting to Performances::literalBooleanEvaluations)
                              (TypeFeaturing to 'Filtering Example-2'::vehicle::bodyAssy::bumper::(anonymous MetadataUsage))))))))))
              (FeatureMembership
                (PartUsage keylessEntry
                  (Subsetting to Items::Item::subparts)))))
          (FeatureMembership
            (PartUsage wheelAssy
              (Subsetting to Items::Item::subparts)
              (FeatureMembership
                (PartUsage wheel
                  (OwningMembership
                    (MultiplicityRange
                      (Subsetting to Base::naturals)
                      (TypeFeaturing to 'Filtering Example-2'::vehicle::wheelAssy)
                      (OwningMembership
                        (LiteralInteger
                          (Subsetting to Performances::literalIntegerEvaluations)
                          (TypeFeaturing to 'Filtering Example-2'::vehicle::wheelAssy)))))
                  (Subsetting to Items::Item::subparts)))
              (FeatureMembership
                (PartUsage antilockBrakes
                  (OwningMembership
                    (MultiplicityRange
                      (Subsetting to Base::naturals)
                      (TypeFeaturing to 'Filtering Example-2'::vehicle::wheelAssy)
                      (OwningMembership
                        (LiteralInteger
                          (Subsetting to Performances::literalIntegerEvaluations)
                          (TypeFeaturing to 'Filtering Example-2'::vehicle::wheelAssy)))))
                  (Subsetting to Items::Item::subparts)
                  (OwningMembership
                    (MetadataUsage
                      (FeatureTyping to 'Filtering Example-2'::Safety)
                      (Subsetting to Metadata::metadataItems)
                      (FeatureMembership
                        (ReferenceUsage isMandatory
                          (Redefinition to 'Filtering Example-2'::Safety::isMandatory)
                          (FeatureValue
                            (LiteralBoolean
                              (Subsetting to Performances::literalBooleanEvaluations)
                              (TypeFeaturing to 'Filtering Example-2'::vehicle::wheelAssy::antilockBrakes::(anonymous MetadataUsage))))))))))))))
      (OwningMembership
        (Package Safety Features
          (OwningMembership
            (Comment))
          (NamespaceImport
            (Package
              (MembershipImport to 'Filtering Example-2'::vehicle/owningMembership)
              (ElementFilterMembership
                (OperatorExpression
                  (Subsetting to Performances::evaluations)
                  (ParameterMembership
                    (Feature
                      (FeatureTyping to 'Filtering Example-2'::Safety)
                      (Subsetting to Objects::objects)))))))))
      (OwningMembership
        (Package Mandatory Safety Features
          (OwningMembership
            (Comment))
          (NamespaceImport
            (Package
              (MembershipImport to 'Filtering Example-2'::vehicle/owningMembership)
              (ElementFilterMembership
                (OperatorExpression
                  (Subsetting to Performances::evaluations)
                  (ParameterMembership
                    (OperatorExpression
                      (Subsetting to Performances::evaluations)
                      (Subsetting to Performances::Performance::enclosedPerformances)
                      (ParameterMembership
                        (Feature
                          (FeatureTyping to 'Filtering Example-2'::Safety)
                          (Subsetting to Objects::objects)))))
                  (ParameterMembership
                    (FeatureChainExpression
                      (Subsetting to Performances::evaluations)
                      (Subsetting to Performances::Performance::enclosedPerformances)
                      (ParameterMembership
                        (OperatorExpression
                          (Subsetting to Performances::evaluations)
                          (Subsetting to Performances::Performance::enclosedPerformances)
                          (ReturnParameterMembership
                            (Feature
                              (FeatureTyping to 'Filtering Example-2'::Safety)
                              (Subsetting to Objects::objects)))))
                      (Membership))))))))))))
;; diagnostics
33:53: error reference-error: No Feature named 'isMandatory' found.
