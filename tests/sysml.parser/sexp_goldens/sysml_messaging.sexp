(Namespace
  (OwningMembership
    (Package Messaging Example
      (OwningMembership
        (ItemDefinition Scene))
      (OwningMembership
        (ItemDefinition Image))
      (OwningMembership
        (ItemDefinition Picture))
      (OwningMembership
        (AttributeDefinition Show
          (FeatureMembership
            (ItemUsage picture
              (FeatureTyping)))))
      (OwningMembership
        (ActionDefinition Focus
          (FeatureMembership
            (ItemUsage scene
              (FeatureTyping)))
          (FeatureMembership
            (ItemUsage image
              (FeatureTyping)))))
      (OwningMembership
        (ActionDefinition Shoot
          (FeatureMembership
            (ItemUsage image
              (FeatureTyping)))
          (FeatureMembership
            (ItemUsage picture
              (FeatureTyping)))))
      (OwningMembership
        (ActionDefinition TakePicture))
      (OwningMembership
        (ActionUsage screen))
      (OwningMembership
        (ActionUsage takePicture
          (FeatureTyping)
          (FeatureMembership
            (AcceptActionUsage trigger
              (ParameterMembership
                (ReferenceUsage scene
                  (FeatureTyping)))))
          (FeatureMembership
            (SuccessionAsUsage))
          (FeatureMembership
            (ActionUsage focus
              (FeatureTyping)
              (FeatureMembership
                (ItemUsage scene
                  (FeatureValue
                    (FeatureChainExpression
                      (ParameterMembership
                        (FeatureReferenceExpression
                          (Membership)))
                      (Membership)))))
              (FeatureMembership
                (ItemUsage image))))
          (FeatureMembership
            (FlowUsage
              (EndFeatureMembership
                (FlowEnd
                  (ReferenceSubsetting)
                  (FeatureMembership
                    (ReferenceUsage
                      (Redefinition)))))
              (EndFeatureMembership
                (FlowEnd
                  (ReferenceSubsetting)
                  (FeatureMembership
                    (ReferenceUsage
                      (Redefinition)))))))
          (FeatureMembership
            (SuccessionAsUsage))
          (FeatureMembership
            (ActionUsage shoot
              (FeatureTyping)
              (FeatureMembership
                (ItemUsage image))
              (FeatureMembership
                (ItemUsage picture))))
          (FeatureMembership
            (SuccessionAsUsage))
          (FeatureMembership
            (SendActionUsage
              (ParameterMembership
                (ReferenceUsage
                  (FeatureValue
                    (ConstructorExpression
                      (Membership)
                      (ReturnParameterMembership
                        (Feature
                          (ParameterMembership
                            (FeatureChainExpression
                              (ParameterMembership
                                (FeatureReferenceExpression
                                  (Membership)))
                              (Membership)))))))))
              (ParameterMembership
                (ReferenceUsage))
              (ParameterMembership
                (ReferenceUsage
                  (FeatureValue
                    (FeatureReferenceExpression
                      (Membership))))))))))))
