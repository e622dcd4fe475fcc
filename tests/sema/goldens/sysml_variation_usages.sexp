;; sysml/training/36. Variability/Variation Usages.sysml
;; resolved references
(Namespace
  (OwningMembership
    (Package Variation Usages
      (NamespaceImport to 'Variation Definitions')
      (OwningMembership
        (PartDefinition Vehicle))
      (OwningMembership
        (PartDefinition Transmission))
      (OwningMembership
        (PartUsage manualTransmission))
      (OwningMembership
        (PartUsage automaticTransmission))
      (OwningMembership
        (PartUsage vehicleFamily
          (FeatureTyping to 'Variation Usages'::Vehicle)
          (FeatureMembership
            (PartUsage engine
              (OwningMembership
                (MultiplicityRange
                  (OwningMembership
                    (LiteralInteger))))
              (FeatureTyping to 'Variation Definitions'::EngineChoices)))
          (FeatureMembership
            (PartUsage transmission
              (OwningMembership
                (MultiplicityRange
                  (OwningMembership
                    (LiteralInteger))))
              (FeatureTyping to 'Variation Usages'::Transmission)
              (VariantMembership
                (ReferenceUsage manualTransmission
                  (ReferenceSubsetting to 'Variation Usages'::manualTransmission)))
              (VariantMembership
                (ReferenceUsage automaticTransmission
                  (ReferenceSubsetting to 'Variation Usages'::automaticTransmission)))))
          (FeatureMembership
            (AssertConstraintUsage
              (ResultExpressionMembership
                (OperatorExpression
                  (ParameterMembership
                    (OperatorExpression
                      (ParameterMembership
                        (OperatorExpression
                          (ParameterMembership
                            (FeatureReferenceExpression
                              (Membership to 'Variation Usages'::vehicleFamily::engine)))
                          (ParameterMembership
                            (FeatureReferenceExpression
                              (Membership to 'Variation Definitions'::EngineChoices::'4cylEngine')))))
                      (ParameterMembership
                        (OperatorExpression
                          (ParameterMembership
                            (FeatureReferenceExpression
                              (Membership to 'Variation Usages'::vehicleFamily::transmission)))
                          (ParameterMembership
                            (FeatureReferenceExpression
                              (Membership to 'Variation Usages'::vehicleFamily::transmission::manualTransmission)))))))
                  (ParameterMembership
                    (OperatorExpression
                      (ParameterMembership
                        (OperatorExpression
                          (ParameterMembership
                            (FeatureReferenceExpression
                              (Membership to 'Variation Usages'::vehicleFamily::engine)))
                          (ParameterMembership
                            (FeatureReferenceExpression
                              (Membership to 'Variation Definitions'::EngineChoices::'6cylEngine')))))
                      (ParameterMembership
                        (OperatorExpression
                          (ParameterMembership
                            (FeatureReferenceExpression
                              (Membership to 'Variation Usages'::vehicleFamily::transmission)))
                          (ParameterMembership
                            (FeatureReferenceExpression
                              (Membership to 'Variation Usages'::vehicleFamily::transmission::automaticTransmission))))))))))))))))
;; analysis
(Namespace
  (OwningMembership
    (Package Variation Usages
      (NamespaceImport to 'Variation Definitions')
      (OwningMembership
        (PartDefinition Vehicle
          (Subclassification to Parts::Part)))
      (OwningMembership
        (PartDefinition Transmission
          (Subclassification to Parts::Part)))
      (OwningMembership
        (PartUsage manualTransmission
          (Subsetting to Parts::parts)))
      (OwningMembership
        (PartUsage automaticTransmission
          (Subsetting to Parts::parts)))
      (OwningMembership
        (PartUsage vehicleFamily
          (FeatureTyping to 'Variation Usages'::Vehicle)
          (Subsetting to Parts::parts)
          (FeatureMembership
            (PartUsage engine
              (OwningMembership
                (MultiplicityRange
                  (Subsetting to Base::naturals)
                  (TypeFeaturing to 'Variation Usages'::vehicleFamily)
                  (OwningMembership
                    (LiteralInteger
                      (Subsetting to Performances::literalIntegerEvaluations)
                      (TypeFeaturing to 'Variation Usages'::vehicleFamily)))))
              (FeatureTyping to 'Variation Definitions'::EngineChoices)
              (Subsetting to Items::Item::subparts)))
          (FeatureMembership
            (PartUsage transmission
              (OwningMembership
                (MultiplicityRange
                  (Subsetting to Base::naturals)
                  (TypeFeaturing to 'Variation Usages'::vehicleFamily)
                  (OwningMembership
                    (LiteralInteger
                      (Subsetting to Performances::literalIntegerEvaluations)
                      (TypeFeaturing to 'Variation Usages'::vehicleFamily)))))
              (FeatureTyping to 'Variation Usages'::Transmission)
              (Subsetting to Items::Item::subparts)
              (VariantMembership
                (ReferenceUsage manualTransmission
                  (ReferenceSubsetting to 'Variation Usages'::manualTransmission)
                  (Subsetting to 'Variation Usages'::vehicleFamily::transmission)
                  (TypeFeaturing to 'Variation Usages'::vehicleFamily)))
              (VariantMembership
                (ReferenceUsage automaticTransmission
                  (ReferenceSubsetting to 'Variation Usages'::automaticTransmission)
                  (Subsetting to 'Variation Usages'::vehicleFamily::transmission)
                  (TypeFeaturing to 'Variation Usages'::vehicleFamily)))))
          (FeatureMembership
            (AssertConstraintUsage
              (Subsetting to Constraints::assertedConstraintChecks)
              (Subsetting to Items::Item::checkedConstraints)
              (ResultExpressionMembership
                (OperatorExpression
                  (Subsetting to Performances::evaluations)
                  (Subsetting to Performances::Performance::enclosedPerformances)
                  (ParameterMembership
                    (OperatorExpression
                      (Subsetting to Performances::evaluations)
                      (Subsetting to Performances::Performance::enclosedPerformances)
                      (ParameterMembership
                        (OperatorExpression
                          (Subsetting to Performances::evaluations)
                          (Subsetting to Performances::Performance::enclosedPerformances)
                          (ParameterMembership
                            (FeatureReferenceExpression
                              (Subsetting to Performances::evaluations)
                              (Subsetting to Performances::Performance::enclosedPerformances)
                              (Membership to 'Variation Usages'::vehicleFamily::engine)))
                          (ParameterMembership
                            (FeatureReferenceExpression
                              (Subsetting to Performances::evaluations)
                              (Subsetting to Performances::Performance::enclosedPerformances)
                              (Membership to 'Variation Definitions'::EngineChoices::'4cylEngine')))))
                      (ParameterMembership
                        (OperatorExpression
                          (Subsetting to Performances::evaluations)
                          (Subsetting to Performances::Performance::enclosedPerformances)
                          (ParameterMembership
                            (FeatureReferenceExpression
                              (Subsetting to Performances::evaluations)
                              (Subsetting to Performances::Performance::enclosedPerformances)
                              (Membership to 'Variation Usages'::vehicleFamily::transmission)))
                          (ParameterMembership
                            (FeatureReferenceExpression
                              (Subsetting to Performances::evaluations)
                              (Subsetting to Performances::Performance::enclosedPerformances)
                              (Membership to 'Variation Usages'::vehicleFamily::transmission::manualTransmission)))))))
                  (ParameterMembership
                    (OperatorExpression
                      (Subsetting to Performances::evaluations)
                      (Subsetting to Performances::Performance::enclosedPerformances)
                      (ParameterMembership
                        (OperatorExpression
                          (Subsetting to Performances::evaluations)
                          (Subsetting to Performances::Performance::enclosedPerformances)
                          (ParameterMembership
                            (FeatureReferenceExpression
                              (Subsetting to Performances::evaluations)
                              (Subsetting to Performances::Performance::enclosedPerformances)
                              (Membership to 'Variation Usages'::vehicleFamily::engine)))
                          (ParameterMembership
                            (FeatureReferenceExpression
                              (Subsetting to Performances::evaluations)
                              (Subsetting to Performances::Performance::enclosedPerformances)
                              (Membership to 'Variation Definitions'::EngineChoices::'6cylEngine')))))
                      (ParameterMembership
                        (OperatorExpression
                          (Subsetting to Performances::evaluations)
                          (Subsetting to Performances::Performance::enclosedPerformances)
                          (ParameterMembership
                            (FeatureReferenceExpression
                              (Subsetting to Performances::evaluations)
                              (Subsetting to Performances::Performance::enclosedPerformances)
                              (Membership to 'Variation Usages'::vehicleFamily::transmission)))
                          (ParameterMembership
                            (FeatureReferenceExpression
                              (Subsetting to Performances::evaluations)
                              (Subsetting to Performances::Performance::enclosedPerformances)
                              (Membership to 'Variation Usages'::vehicleFamily::transmission::automaticTransmission))))))))))))))))
;; diagnostics
