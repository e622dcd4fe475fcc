(Namespace
  (OwningMembership
    (Package State Definition Example-1
      (OwningMembership
        (AttributeDefinition VehicleStartSignal))
      (OwningMembership
        (AttributeDefinition VehicleOnSignal))
      (OwningMembership
        (AttributeDefinition VehicleOffSignal))
      (OwningMembership
        (StateDefinition VehicleStates
          (FeatureMembership
            (SuccessionAsUsage
              (EndFeatureMembership
                (Feature
                  (ReferenceSubsetting)))
              (EndFeatureMembership
                (Feature
                  (ReferenceSubsetting)))))
          (FeatureMembership
            (StateUsage off))
          (FeatureMembership
            (TransitionUsage off_to_starting
              (Membership)
              (ParameterMembership
                (ReferenceUsage))
              (TransitionFeatureMembership
                (AcceptActionUsage
                  (ParameterMembership
                    (ReferenceUsage
                      (FeatureTyping)))))
              (OwningMembership
                (SuccessionAsUsage
                  (EndFeatureMembership
                    (Feature
                      (ReferenceSubsetting)))))))
          (FeatureMembership
            (StateUsage starting))
          (FeatureMembership
            (TransitionUsage starting_to_on
              (Membership)
              (ParameterMembership
                (ReferenceUsage))
              (TransitionFeatureMembership
                (AcceptActionUsage
                  (ParameterMembership
                    (ReferenceUsage
                      (FeatureTyping)))))
              (OwningMembership
                (SuccessionAsUsage
                  (EndFeatureMembership
                    (Feature
                      (ReferenceSubsetting)))))))
          (FeatureMembership
            (StateUsage on))
          (FeatureMembership
            (TransitionUsage on_to_off
              (Membership)
              (ParameterMembership
                (ReferenceUsage))
              (TransitionFeatureMembership
                (AcceptActionUsage
                  (ParameterMembership
                    (ReferenceUsage
                      (FeatureTyping)))))
              (OwningMembership
                (SuccessionAsUsage
                  (EndFeatureMembership
                    (Feature
                      (ReferenceSubsetting))))))))))))
