(Namespace
  (OwningMembership
    (Package Connectors
      (OwningMembership
        (Class A
          (FeatureMembership
            (Feature a
              (FeatureTyping)))
          (FeatureMembership
            (Feature b
              (FeatureTyping)))
          (FeatureMembership
            (Connector c1
              (EndFeatureMembership
                (Feature
                  (ReferenceSubsetting)))
              (EndFeatureMembership
                (Feature
                  (ReferenceSubsetting)))))
          (FeatureMembership
            (Connector c2
              (FeatureValue
                (FeatureReferenceExpression
                  (Membership)))))
          (FeatureMembership
            (Connector
              (FeatureValue
                (FeatureReferenceExpression
                  (Membership)))
              (FeatureMembership
                (Feature
                  (ReferenceSubsetting)))
              (FeatureMembership
                (Feature
                  (ReferenceSubsetting)))))
          (FeatureMembership
            (BindingConnector
              (EndFeatureMembership
                (Feature
                  (ReferenceSubsetting)))
              (EndFeatureMembership
                (Feature
                  (ReferenceSubsetting)))))
          (FeatureMembership
            (BindingConnector ab
              (EndFeatureMembership
                (Feature
                  (ReferenceSubsetting)))
              (EndFeatureMembership
                (Feature
                  (ReferenceSubsetting)))))
          (FeatureMembership
            (BindingConnector
              (FeatureMembership
                (Feature
                  (ReferenceSubsetting)))
              (FeatureMembership
                (Feature
                  (ReferenceSubsetting)))))
          (FeatureMembership
            (BindingConnector ab1
              (FeatureTyping)
              (EndFeatureMembership
                (Feature
                  (ReferenceSubsetting)))
              (EndFeatureMembership
                (Feature
                  (ReferenceSubsetting)))))
          (FeatureMembership
            (Succession
              (EndFeatureMembership
                (Feature
                  (ReferenceSubsetting)))
              (EndFeatureMembership
                (Feature
                  (ReferenceSubsetting)))))
          (FeatureMembership
            (Succession s
              (EndFeatureMembership
                (Feature
                  (ReferenceSubsetting)))
              (EndFeatureMembership
                (Feature
                  (ReferenceSubsetting)))))
          (FeatureMembership
            (Succession
              (FeatureMembership
                (Feature
                  (ReferenceSubsetting)))
              (FeatureMembership
                (Feature
                  (ReferenceSubsetting)))))
          (FeatureMembership
            (Succession s1
              (FeatureTyping)
              (EndFeatureMembership
                (Feature
                  (ReferenceSubsetting)))
              (EndFeatureMembership
                (Feature
                  (ReferenceSubsetting)))))))
      (OwningMembership
        (Class B
          (FeatureMembership
            (Feature a
              (FeatureTyping)))
          (FeatureMembership
            (Connector
              (Subsetting
                (Feature
                  (FeatureChaining)
                  (FeatureChaining)))
              (EndFeatureMembership
                (Feature
                  (ReferenceSubsetting
                    (Feature
                      (FeatureChaining)
                      (FeatureChaining)))))
              (EndFeatureMembership
                (Feature
                  (ReferenceSubsetting
                    (Feature
                      (FeatureChaining)
                      (FeatureChaining)))))))))
      (OwningMembership
        (AssociationStructure AS
          (FeatureMembership
            (Feature a))
          (FeatureMembership
            (Feature b)))))))
