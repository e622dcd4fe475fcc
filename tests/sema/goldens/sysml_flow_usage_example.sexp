;; sysml/training/13. Flows/Flow Usage Example.sysml
;; resolved references
(Namespace
  (OwningMembership
    (Package Flow Usage Example
      (NamespaceImport)
      (OwningMembership
        (PartDefinition Vehicle))
      (OwningMembership
        (PartUsage vehicle
          (FeatureTyping to 'Flow Usage Example'::Vehicle)
          (FeatureMembership
            (PartUsage tankAssy
              (FeatureTyping)))
          (FeatureMembership
            (PartUsage eng
              (FeatureTyping)))
          (FeatureMembership
            (FlowUsage
              (FeatureMembership
                (PayloadFeature payload
                  (FeatureTyping)))
              (EndFeatureMembership
                (FlowEnd
                  (ReferenceSubsetting
                    (Feature
                      (FeatureChaining to 'Flow Usage Example'::vehicle::tankAssy)
                      (FeatureChaining)))
                  (FeatureMembership
                    (ReferenceUsage
                      (Redefinition)))))
              (EndFeatureMembership
                (FlowEnd
                  (ReferenceSubsetting
                    (Feature
                      (FeatureChaining to 'Flow Usage Example'::vehicle::eng)
                      (FeatureChaining)))
                  (FeatureMembership
                    (ReferenceUsage
                      (Redefinition)))))))
          (FeatureMembership
            (FlowUsage
              (FeatureMembership
                (PayloadFeature payload
                  (FeatureTyping)))
              (EndFeatureMembership
                (FlowEnd
                  (ReferenceSubsetting
                    (Feature
                      (FeatureChaining to 'Flow Usage Example'::vehicle::eng)
                      (FeatureChaining)))
                  (FeatureMembership
                    (ReferenceUsage
                      (Redefinition)))))
              (EndFeatureMembership
                (FlowEnd
                  (ReferenceSubsetting
                    (Feature
                      (FeatureChaining to 'Flow Usage Example'::vehicle::tankAssy)
                      (FeatureChaining)))
                  (FeatureMembership
                    (ReferenceUsage
                      (Redefinition))))))))))))
;; analysis
(Namespace
  (OwningMembership
    (Package Flow Usage Example
      (NamespaceImport)
      (OwningMembership
        (PartDefinition Vehicle
          (Subclassification to Parts::Part)))
      (OwningMembership
        (PartUsage vehicle
          (FeatureTyping to 'Flow Usage Example'::Vehicle)
          (Subsetting to Parts::parts)
          (FeatureMembership
            (PartUsage tankAssy
              (FeatureTyping)
              (Subsetting to Items::Item::subparts)))
          (FeatureMembership
            (PartUsage eng
              (FeatureTyping)
              (Subsetting to Items::Item::subparts)))
          (FeatureMembership
            (FlowUsage
              (Subsetting to Flows::messages)
              (Subsetting to Parts::Part::ownedActions)
              (FeatureMembership
                (PayloadFeature payload
                  (FeatureTyping)
                  (Redefinition to Flows::Message::payload)))
              (EndFeatureMembership
                (FlowEnd
                  (ReferenceSubsetting
                    (Feature
                      (Subsetting to Base::things)
                      (FeatureChaining to 'Flow Usage Example'::vehicle::tankAssy)
                      (FeatureChaining)))
                  (FeatureMembership
                    (ReferenceUsage
                      (Redefinition)
                      (Redefinition to Transfers::Transfer::source::sourceOutput)))))
              (EndFeatureMembership
                (FlowEnd
                  (ReferenceSubsetting
                    (Feature
                      (Subsetting to Base::things)
                      (FeatureChaining to 'Flow Usage Example'::vehicle::eng)
                      (FeatureChaining)))
                  (FeatureMembership
                    (ReferenceUsage
                      (Redefinition)
                      (Redefinition to Transfers::Transfer::target::targetInput)))))))
          (FeatureMembership
            (FlowUsage
              (Subsetting to Flows::messages)
              (Subsetting to Parts::Part::ownedActions)
              (FeatureMembership
                (PayloadFeature payload
                  (FeatureTyping)
                  (Redefinition to Flows::Message::payload)))
              (EndFeatureMembership
                (FlowEnd
                  (ReferenceSubsetting
                    (Feature
                      (Subsetting to Base::things)
                      (FeatureChaining to 'Flow Usage Example'::vehicle::eng)
                      (FeatureChaining)))
                  (FeatureMembership
                    (ReferenceUsage
                      (Redefinition)
                      (Redefinition to Transfers::Transfer::source::sourceOutput)))))
              (EndFeatureMembership
                (FlowEnd
                  (ReferenceSubsetting
                    (Feature
                      (Subsetting to Base::things)
                      (FeatureChaining to 'Flow Usage Example'::vehicle::tankAssy)
                      (FeatureChaining)))
                  (FeatureMembership
                    (ReferenceUsage
                      (Redefinition)
                      (Redefinition to Transfers::Transfer::target::targetInput))))))))))))
;; diagnostics
10:11: error reference-error: No Type named 'Fuel' found.
11:19: error reference-error: No Feature named 'fuelTankPort' found.
11:32: error reference-error: No Feature named 'fuelSupply' found.
12:11: error reference-error: No Feature named 'engineFuelPort' found.
12:26: error reference-error: No Feature named 'fuelSupply' found.
14:11: error reference-error: No Type named 'Fuel' found.
15:14: error reference-error: No Feature named 'engineFuelPort' found.
15:29: error reference-error: No Feature named 'fuelReturn' found.
16:16: error reference-error: No Feature named 'fuelTankPort' found.
16:29: error reference-error: No Feature named 'fuelReturn' found.
2:17: error reference-error: No Namespace named 'Port Example' found.
7:19: error reference-error: No Type named 'FuelTankAssembly' found.
8:14: error reference-error: No Type named 'Engine' found.
