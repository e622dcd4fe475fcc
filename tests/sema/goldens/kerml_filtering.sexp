;; kerml/Simple Tests/Filtering.kerml
;; resolved references
(Namespace
  (OwningMembership
    (Package Filtering
      (NamespaceImport to ScalarValues)
      (OwningMembership
        (Package Annotations
          (OwningMembership
            (Metaclass ApprovalAnnotation
              (FeatureMembership
                (Feature approved
                  (FeatureTyping to ScalarValues::Boolean)))
              (FeatureMembership
                (Feature approver
                  (FeatureTyping to ScalarValues::String)))
              (FeatureMembership
                (Feature level
                  (FeatureTyping to ScalarValues::Natural)))))))
      (OwningMembership
        (Package DesignModel
          (NamespaceImport to Filtering::Annotations)
          (OwningMembership
            (Structure System
              (OwningMembership
                (MetadataFeature
                  (FeatureTyping to Filtering::Annotations::ApprovalAnnotation)
                  (FeatureMembership
                    (Feature approved
                      (Redefinition to Filtering::Annotations::ApprovalAnnotation::approved)
                      (FeatureValue
                        (LiteralBoolean))))
                  (FeatureMembership
                    (Feature approver
                      (Redefinition to Filtering::Annotations::ApprovalAnnotation::approver)
                      (FeatureValue
                        (LiteralString))))
                  (FeatureMembership
                    (Feature level
                      (Redefinition to Filtering::Annotations::ApprovalAnnotation::level)
                      (FeatureValue
                        (LiteralInteger))))))))
          (OwningMembership
            (Feature system
              (FeatureTyping to Filtering::DesignModel::System)))))
      (OwningMembership
        (Package UpperLevelApprovals
          (MembershipImport to Filtering::DesignModel/owningMembership)
          (ElementFilterMembership
            (OperatorExpression
              (ParameterMembership
                (FeatureChainExpression
                  (ParameterMembership
                    (OperatorExpression
                      (ReturnParameterMembership
                        (Feature
                          (FeatureTyping to Filtering::Annotations::ApprovalAnnotation)))))
                  (Membership)))
              (ParameterMembership
                (OperatorExpression
                  (ParameterMembership
                    (FeatureChainExpression
                      (ParameterMembership
                        (OperatorExpression
                          (ReturnParameterMembership
                            (Feature
                              (FeatureTyping to Filtering::Annotations::ApprovalAnnotation)))))
                      (Membership)))
                  (ParameterMembership
                    (LiteralInteger))))))
          (OwningMembership
            (Structure Test
              (Subclassification to Filtering::DesignModel::System)))))
      (OwningMembership
        (Package UpperLevelApprovals1
          (MembershipImport to Filtering::Annotations/owningMembership)
          (NamespaceImport
            (Package
              (MembershipImport to Filtering::DesignModel/owningMembership)
              (ElementFilterMembership
                (OperatorExpression
                  (ParameterMembership
                    (Feature
                      (FeatureTyping to KerML::Kernel::Structure)))))
              (ElementFilterMembership
                (OperatorExpression
                  (ParameterMembership
                    (FeatureChainExpression
                      (ParameterMembership
                        (OperatorExpression
                          (ReturnParameterMembership
                            (Feature
                              (FeatureTyping to Filtering::Annotations::ApprovalAnnotation)))))
                      (Membership)))
                  (ParameterMembership
                    (OperatorExpression
                      (ParameterMembership
                        (FeatureChainExpression
                          (ParameterMembership
                            (OperatorExpression
                              (ReturnParameterMembership
                                (Feature
                                  (FeatureTyping to Filtering::Annotations::ApprovalAnnotation)))))
                          (Membership)))
                      (ParameterMembership
                        (LiteralInteger))))))))
          (OwningMembership
            (Structure Test
              (Subclassification to Filtering::DesignModel::System)))))
      (NamespaceImport to KerML)
      (OwningMembership
        (Package Meta
          (NamespaceImport to Filtering::DesignModel)
          (ElementFilterMembership
            (OperatorExpression
              (ParameterMembership
                (OperatorExpression
                  (ParameterMembership
                    (OperatorExpression
                      (ParameterMembership
                        (FeatureReferenceExpression
                          (Membership to KerML::Root::Element::name)))
                      (ParameterMembership
                        (LiteralString))))
                  (ParameterMembership
                    (OperatorExpression
                      (ParameterMembership
                        (FeatureReferenceExpression
                          (Membership to KerML::Core::Type::isAbstract)))))))
              (ParameterMembership
                (FeatureReferenceExpression
                  (Membership to KerML::Core::Feature::isComposite)))))
          (OwningMembership
            (Structure Test
              (Subclassification to Filtering::DesignModel::System)))
          (OwningMembership
            (Feature
              (Subsetting to Filtering::DesignModel::system))))))))
;; analysis
(Namespace
  (OwningMembership
    (Package Filtering
      (NamespaceImport to ScalarValues)
      (OwningMembership
        (Package Annotations
          (OwningMembership
            (Metaclass ApprovalAnnotation
              (Subclassification to Metaobjects::Metaobject)
              (FeatureMembership
                (Feature approved
                  (FeatureTyping to ScalarValues::Boolean)
                  (Subsetting to Base::dataValues)))
              (FeatureMembership
                (Feature approver
                  (FeatureTyping to ScalarValues::String)
                  (Subsetting to Base::dataValues)))
              (FeatureMembership
                (Feature level
                  (FeatureTyping to ScalarValues::Natural)
                  (Subsetting to Base::dataValues)))))))
      (OwningMembership
        (Package DesignModel
          (NamespaceImport to Filtering::Annotations)
          (OwningMembership
            (Structure System
              (Subclassification to Objects::Object)
              (OwningMembership
                (MetadataFeature
                  (FeatureTyping to Filtering::Annotations::ApprovalAnnotation)
                  (Subsetting to Metaobjects::metaobjects)
                  (FeatureMembership
                    (Feature approved
                      (Redefinition to Filtering::Annotations::ApprovalAnnotation::approved)
                      (FeatureValue
                        (LiteralBoolean
                          (Subsetting to Performances::literalBooleanEvaluations)
                          (TypeFeaturing to Filtering::DesignModel::System::(anonymous MetadataFeature))))))
                  (FeatureMembership
                    (Feature approver
                      (Redefinition to Filtering::Annotations::ApprovalAnnotation::approver)
                      (FeatureValue
                        (LiteralString
                          (Subsetting to Performances::literalStringEvaluations)
                          (TypeFeaturing to Filtering::DesignModel::System::(anonymous MetadataFeature))))))
                  (FeatureMembership
                    (Feature level
                      (Redefinition to Filtering::Annotations::ApprovalAnnotation::level)
                      (FeatureValue
                        (LiteralInteger
                          (Subsetting to Performances::literalIntegerEvaluations)
                          (TypeFeaturing to Filtering::DesignModel::System::(anonymous MetadataFeature))))))))))
          (OwningMembership
            (Feature system
              (FeatureTyping to Filtering::DesignModel::System)
              (Subsetting to Objects::objects)))))
      (OwningMembership
        (Package UpperLevelApprovals
          (MembershipImport to Filtering::DesignModel/owningMembership)
          (ElementFilterMembership
            (OperatorExpression
              (Subsetting to Performances::evaluations)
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
                          (FeatureTyping to Filtering::Annotations::ApprovalAnnotation)
                          (Subsetting to Objects::objects)))))
                  (Membership)))
              (ParameterMembership
                (OperatorExpression
                  (Subsetting to Performances::evaluations)
                  (Subsetting to Performances::Performance::enclosedPerformances)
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
                              (FeatureTyping to Filtering::Annotations::ApprovalAnnotation)
                              (Subsetting to Objects::objects)))))
                      (Membership)))
                  (ParameterMembership
                    (LiteralInteger
                      (Subsetting to Performances::literalIntegerEvaluations)
                      (Subsetting to Performances::Performance::enclosedPerformances)))))))
          (OwningMembership
            (Structure Test
              (Subclassification to Filtering::DesignModel::System)))))
      (OwningMembership
        (Package UpperLevelApprovals1
          (MembershipImport to Filtering::Annotations/owningMembership)
          (NamespaceImport
            (Package
              (MembershipImport to Filtering::DesignModel/owningMembership)
              (ElementFilterMembership
                (OperatorExpression
                  (Subsetting to Performances::evaluations)
                  (ParameterMembership
                    (Feature
                      (FeatureTyping to KerML::Kernel::Structure)
                      (Subsetting to Objects::objects)))))
              (ElementFilterMembership
                (OperatorExpression
                  (Subsetting to Performances::evaluations)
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
                              (FeatureTyping to Filtering::Annotations::ApprovalAnnotation)
                              (Subsetting to Objects::objects)))))
                      (Membership)))
                  (ParameterMembership
                    (OperatorExpression
                      (Subsetting to Performances::evaluations)
                      (Subsetting to Performances::Performance::enclosedPerformances)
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
                                  (FeatureTyping to Filtering::Annotations::ApprovalAnnotation)
                                  (Subsetting to Objects::objects)))))
                          (Membership)))
                      (ParameterMembership
                        (LiteralInteger
                          (Subsetting to Performances::literalIntegerEvaluations)
                          (Subsetting to Performances::Performance::enclosedPerformances)))))))))
          (OwningMembership
            (Structure Test
              (Subclassification to Filtering::DesignModel::System)))))
      (NamespaceImport to KerML)
      (OwningMembership
        (Package Meta
          (NamespaceImport to Filtering::DesignModel)
          (ElementFilterMembership
            (OperatorExpression
              (Subsetting to Performances::evaluations)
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
                          (Membership to KerML::Root::Element::name)))
                      (ParameterMembership
                        (LiteralString
                          (Subsetting to Performances::literalStringEvaluations)
                          (Subsetting to Performances::Performance::enclosedPerformances)))))
                  (ParameterMembership
                    (OperatorExpression
                      (Subsetting to Performances::evaluations)
                      (Subsetting to Performances::Performance::enclosedPerformances)
                      (ParameterMembership
                        (FeatureReferenceExpression
                          (Subsetting to Performances::evaluations)
                          (Subsetting to Performances::Performance::enclosedPerformances)
                          (Membership to KerML::Core::Type::isAbstract)))))))
              (ParameterMembership
                (FeatureReferenceExpression
                  (Subsetting to Performances::evaluations)
                  (Subsetting to Performances::Performance::enclosedPerformances)
                  (Membership to KerML::Core::Feature::isComposite)))))
          (OwningMembership
            (Structure Test
              (Subclassification to Filtering::DesignModel::System)))
          (OwningMembership
            (Feature
              (Subsetting to Filtering::DesignModel::system))))))))
;; diagnostics
26:50: error reference-error: No Feature named 'approved' found.
27:50: error reference-error: No Feature named 'level' found.
35:45: error reference-error: No Feature named 'approved' found.
36:48: error reference-error: No Feature named 'level' found.
