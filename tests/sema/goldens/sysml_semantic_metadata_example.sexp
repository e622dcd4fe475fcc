;; sysml/training/41. Language Extension/Semantic Metadata Example.sysml
;; resolved references
(Namespace
  (OwningMembership
    (LibraryPackage Semantic Metadata Example
      (NamespaceImport to 'Model Library Example')
      (MembershipImport to Metaobjects::SemanticMetadata/owningMembership)
      (OwningMembership
        (MetadataDefinition situation
          (Subclassification to Metaobjects::SemanticMetadata)
          (FeatureMembership
            (ReferenceUsage baseType
              (Redefinition to Metaobjects::SemanticMetadata::baseType)
              (FeatureValue
                (OperatorExpression
                  (ParameterMembership
                    (MetadataAccessExpression
                      (Membership)))
                  (ReturnParameterMembership
                    (Feature
                      (FeatureTyping to SysML::Systems::Usage)))))))))
      (OwningMembership
        (MetadataDefinition cause
          (Subclassification to Metaobjects::SemanticMetadata)
          (FeatureMembership
            (ReferenceUsage baseType
              (Redefinition to Metaobjects::SemanticMetadata::baseType)
              (FeatureValue
                (OperatorExpression
                  (ParameterMembership
                    (MetadataAccessExpression
                      (Membership)))
                  (ReturnParameterMembership
                    (Feature
                      (FeatureTyping to SysML::Systems::Usage)))))))))
      (OwningMembership
        (MetadataDefinition failure
          (Subclassification to Metaobjects::SemanticMetadata)
          (FeatureMembership
            (ReferenceUsage baseType
              (Redefinition to Metaobjects::SemanticMetadata::baseType)
              (FeatureValue
                (OperatorExpression
                  (ParameterMembership
                    (MetadataAccessExpression
                      (Membership)))
                  (ReturnParameterMembership
                    (Feature
                      (FeatureTyping to SysML::Systems::Usage)))))))))
      (OwningMembership
        (MetadataDefinition causation
          (Subclassification to Metaobjects::SemanticMetadata)
          (FeatureMembership
            (ReferenceUsage baseType
              (Redefinition to Metaobjects::SemanticMetadata::baseType)
              (FeatureValue
                (OperatorExpression
                  (ParameterMembership
                    (MetadataAccessExpression
                      (Membership)))
                  (ReturnParameterMembership
                    (Feature
                      (FeatureTyping to SysML::Systems::Usage)))))))))
      (OwningMembership
        (MetadataDefinition scenario
          (Subclassification to Metaobjects::SemanticMetadata)
          (FeatureMembership
            (ReferenceUsage baseType
              (Redefinition to Metaobjects::SemanticMetadata::baseType)
              (FeatureValue
                (OperatorExpression
                  (ParameterMembership
                    (MetadataAccessExpression
                      (Membership)))
                  (ReturnParameterMembership
                    (Feature
                      (FeatureTyping to SysML::Systems::Usage))))))))))))
;; analysis
(Namespace
  (OwningMembership
    (LibraryPackage Semantic Metadata Example
      (NamespaceImport to 'Model Library Example')
      (MembershipImport to Metaobjects::SemanticMetadata/owningMembership)
      (OwningMembership
        (MetadataDefinition situation
          (Subclassification to Metaobjects::SemanticMetadata)
          (Subclassification to Metadata::MetadataItem)
          (FeatureMembership
            (ReferenceUsage baseType
              (Redefinition to Metaobjects::SemanticMetadata::baseType)
              (FeatureValue
                (OperatorExpression
                  (Subsetting to Performances::evaluations)
                  (TypeFeaturing to 'Semantic Metadata Example'::situation)
                  (ParameterMembership
                    (MetadataAccessExpression
                      (Subsetting to Performances::metadataAccessEvaluations)
                      (Subsetting to Performances::Performance::enclosedPerformances)
                      (Membership)))
                  (ReturnParameterMembership
                    (Feature
                      (FeatureTyping to SysML::Systems::Usage)
                      (Subsetting to Objects::objects)))))))))
      (OwningMembership
        (MetadataDefinition cause
          (Subclassification to Metaobjects::SemanticMetadata)
          (Subclassification to Metadata::MetadataItem)
          (FeatureMembership
            (ReferenceUsage baseType
              (Redefinition to Metaobjects::SemanticMetadata::baseType)
              (FeatureValue
                (OperatorExpression
                  (Subsetting to Performances::evaluations)
                  (TypeFeaturing to 'Semantic Metadata Example'::cause)
                  (ParameterMembership
                    (MetadataAccessExpression
                      (Subsetting to Performances::metadataAccessEvaluations)
                      (Subsetting to Performances::Performance::enclosedPerformances)
                      (Membership)))
                  (ReturnParameterMembership
                    (Feature
                      (FeatureTyping to SysML::Systems::Usage)
                      (Subsetting to Objects::objects)))))))))
      (OwningMembership
        (MetadataDefinition failure
          (Subclassification to Metaobjects::SemanticMetadata)
          (Subclassification to Metadata::MetadataItem)
          (FeatureMembership
            (ReferenceUsage baseType
              (Redefinition to Metaobjects::SemanticMetadata::baseType)
              (FeatureValue
                (OperatorExpression
                  (Subsetting to Performances::evaluations)
                  (TypeFeaturing to 'Semantic Metadata Example'::failure)
                  (ParameterMembership
                    (MetadataAccessExpression
                      (Subsetting to Performances::metadataAccessEvaluations)
                      (Subsetting to Performances::Performance::enclosedPerformances)
                      (Membership)))
                  (ReturnParameterMembership
                    (Feature
                      (FeatureTyping to SysML::Systems::Usage)
                      (Subsetting to Objects::objects)))))))))
      (OwningMembership
        (MetadataDefinition causation
          (Subclassification to Metaobjects::SemanticMetadata)
          (Subclassification to Metadata::MetadataItem)
          (FeatureMembership
            (ReferenceUsage baseType
              (Redefinition to Metaobjects::SemanticMetadata::baseType)
              (FeatureValue
                (OperatorExpression
                  (Subsetting to Performances::evaluations)
                  (TypeFeaturing to 'Semantic Metadata Example'::causation)
                  (ParameterMembership
                    (MetadataAccessExpression
                      (Subsetting to Performances::metadataAccessEvaluations)
                      (Subsetting to Performances::Performance::enclosedPerformances)
                      (Membership)))
                  (ReturnParameterMembership
                    (Feature
                      (FeatureTyping to SysML::Systems::Usage)
                      (Subsetting to Objects::objects)))))))))
      (OwningMembership
        (MetadataDefinition scenario
          (Subclassification to Metaobjects::SemanticMetadata)
          (Subclassification to Metadata::MetadataItem)
          (FeatureMembership
            (ReferenceUsage baseType
              (Redefinition to Metaobjects::SemanticMetadata::baseType)
              (FeatureValue
                (OperatorExpression
                  (Subsetting to Performances::evaluations)
                  (TypeFeaturing to 'Semantic Metadata Example'::scenario)
                  (ParameterMembership
                    (MetadataAccessExpression
                      (Subsetting to Performances::metadataAccessEvaluations)
                      (Subsetting to Performances::Performance::enclosedPerformances)
                      (Membership)))
                  (ReturnParameterMembership
                    (Feature
                      (FeatureTyping to SysML::Systems::Usage)
                      (Subsetting to Objects::objects))))))))))))
;; diagnostics
10:18: error reference-error: No Element named 'causes' found.
14:18: error reference-error: No Element named 'failures' found.
18:18: error reference-error: No Element named 'causations' found.
22:18: error reference-error: No Element named 'scenarios' found.
6:18: error reference-error: No Element named 'situations' found.
