(Namespace
  (OwningMembership
    (Package Parts Example-1
      (OwningMembership
        (PartDefinition Vehicle
          (FeatureMembership
            (PartUsage eng
              (FeatureTyping)))))
      (OwningMembership
        (PartDefinition Engine
          (FeatureMembership
            (PartUsage cyl
              (OwningMembership
                (MultiplicityRange
                  (OwningMembership
                    (OperatorExpression
                      (ParameterMembership
                        (LiteralInteger))
                      (ParameterMembership
                        (LiteralInteger))))))
              (FeatureTyping)))))
      (OwningMembership
        (PartDefinition Cylinder))
      (OwningMembership
        (PartUsage smallVehicle
          (FeatureTyping)
          (FeatureMembership
            (PartUsage
              (Redefinition)
              (FeatureMembership
                (PartUsage
                  (OwningMembership
                    (MultiplicityRange
                      (OwningMembership
                        (LiteralInteger))))
                  (Redefinition)))))))
      (OwningMembership
        (PartUsage bigVehicle
          (FeatureTyping)
          (FeatureMembership
            (PartUsage
              (Redefinition)
              (FeatureMembership
                (PartUsage
                  (OwningMembership
                    (MultiplicityRange
                      (OwningMembership
                        (LiteralInteger))))
                  (Redefinition))))))))))
