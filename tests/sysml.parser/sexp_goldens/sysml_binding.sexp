(Namespace
  (OwningMembership
    (Package Binding Connectors Example-1
      (NamespaceImport)
      (OwningMembership
        (PartDefinition Vehicle))
      (OwningMembership
        (PartDefinition FuelPump))
      (OwningMembership
        (PartDefinition FuelTank))
      (OwningMembership
        (PartUsage vehicle
          (FeatureTyping)
          (FeatureMembership
            (PartUsage tank
              (FeatureTyping)
              (FeatureMembership
                (PortUsage
                  (Redefinition)
                  (FeatureMembership
                    (ItemUsage
                      (Redefinition)))
                  (FeatureMembership
                    (ItemUsage
                      (Redefinition)))))
              (FeatureMembership
                (BindingConnectorAsUsage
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
                          (FeatureChaining)))))))
              (FeatureMembership
                (BindingConnectorAsUsage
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
                          (FeatureChaining)))))))
              (FeatureMembership
                (PartUsage pump
                  (FeatureTyping)
                  (FeatureMembership
                    (ItemUsage pumpOut
                      (FeatureTyping)))
                  (FeatureMembership
                    (ItemUsage pumpIn
                      (FeatureTyping)))))
              (FeatureMembership
                (PartUsage tank
                  (FeatureTyping)
                  (FeatureMembership
                    (ItemUsage fuelOut
                      (FeatureTyping)))
                  (FeatureMembership
                    (ItemUsage fuelIn
                      (FeatureTyping))))))))))))
