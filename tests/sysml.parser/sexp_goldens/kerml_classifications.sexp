(Namespace
  (OwningMembership
    (Package Classifications
      (OwningMembership
        (Class T))
      (OwningMembership
        (Feature x))
      (OwningMembership
        (Feature y
          (FeatureValue
            (OperatorExpression
              (ParameterMembership
                (OperatorExpression
                  (ParameterMembership
                    (FeatureReferenceExpression
                      (Membership)))
                  (ParameterMembership
                    (Feature
                      (FeatureTyping)))))
              (ParameterMembership
                (OperatorExpression
                  (ParameterMembership
                    (FeatureReferenceExpression
                      (Membership)))
                  (ParameterMembership
                    (Feature
                      (FeatureTyping)))))))))
      (OwningMembership
        (Feature z
          (FeatureValue
            (IndexExpression
              (ParameterMembership
                (OperatorExpression
                  (ReturnParameterMembership
                    (Feature
                      (FeatureTyping)))))
              (FeatureMembership
                (LiteralInteger))))))
      (OwningMembership
        (Feature a
          (FeatureValue
            (OperatorExpression
              (ParameterMembership
                (FeatureReferenceExpression
                  (Membership)))
              (ReturnParameterMembership
                (Feature
                  (FeatureTyping)))))))
      (OwningMembership
        (Feature b
          (FeatureValue
            (OperatorExpression
              (ParameterMembership
                (MetadataAccessExpression
                  (Membership)))
              (ReturnParameterMembership
                (Feature
                  (FeatureTyping))))))))))
