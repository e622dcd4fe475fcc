;; sysml/training/05. Redefinition/Redefinition Example.sysml
;; resolved references
(Namespace
  (OwningMembership
    (Package Redefinition Example
      (OwningMembership
        (PartDefinition Vehicle
          (FeatureMembership
            (PartUsage eng
              (FeatureTyping to 'Redefinition Example'::Engine)))))
      (OwningMembership
        (PartDefinition SmallVehicle
          (Subclassification to 'Redefinition Example'::Vehicle)
          (FeatureMembership
            (PartUsage smallEng
              (FeatureTyping to 'Redefinition Example'::SmallEngine)
              (Redefinition to 'Redefinition Example'::Vehicle::eng)))))
      (OwningMembership
        (PartDefinition BigVehicle
          (Subclassification to 'Redefinition Example'::Vehicle)
          (FeatureMembership
            (PartUsage bigEng
              (FeatureTyping to 'Redefinition Example'::BigEngine)
              (Redefinition to 'Redefinition Example'::Vehicle::eng)))))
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
              (FeatureTyping to 'Redefinition Example'::Cylinder)))))
      (OwningMembership
        (PartDefinition SmallEngine
          (Subclassification to 'Redefinition Example'::Engine)
          (FeatureMembership
            (PartUsage cyl
              (OwningMembership
                (MultiplicityRange
                  (OwningMembership
                    (LiteralInteger))))
              (Redefinition to 'Redefinition Example'::Engine::cyl)))))
      (OwningMembership
        (PartDefinition BigEngine
          (Subclassification to 'Redefinition Example'::Engine)
          (FeatureMembership
            (PartUsage cyl
              (OwningMembership
                (MultiplicityRange
                  (OwningMembership
                    (LiteralInteger))))
              (Redefinition to 'Redefinition Example'::Engine::cyl)))))
      (OwningMembership
        (PartDefinition Cylinder)))))
;; analysis
(Namespace
  (OwningMembership
    (Package Redefinition Example
      (OwningMembership
        (PartDefinition Vehicle
          (Subclassification to Parts::Part)
          (FeatureMembership
            (PartUsage eng
              (FeatureTyping to 'Redefinition Example'::Engine)
              (Subsetting to Items::Item::subparts)))))
      (OwningMembership
        (PartDefinition SmallVehicle
          (Subclassification to 'Redefinition Example'::Vehicle)
          (FeatureMembership
            (PartUsage smallEng
              (FeatureTyping to 'Redefinition Example'::SmallEngine)
              (Redefinition to 'Redefinition Example'::Vehicle::eng)))))
      (OwningMembership
        (PartDefinition BigVehicle
          (Subclassification to 'Redefinition Example'::Vehicle)
          (FeatureMembership
            (PartUsage bigEng
              (FeatureTyping to 'Redefinition Example'::BigEngine)
              (Redefinition to 'Redefinition Example'::Vehicle::eng)))))
      (OwningMembership
        (PartDefinition Engine
          (Subclassification to Parts::Part)
          (FeatureMembership
            (PartUsage cyl
              (OwningMembership
                (MultiplicityRange
                  (Subsetting to Base::naturals)
                  (TypeFeaturing to 'Redefinition Example'::Engine)
                  (OwningMembership
                    (OperatorExpression
                      (Subsetting to Performances::evaluations)
                      (TypeFeaturing to 'Redefinition Example'::Engine)
                      (ParameterMembership
                        (LiteralInteger
                          (Subsetting to Performances::literalIntegerEvaluations)
                          (Subsetting to Performances::Performance::enclosedPerformances)))
                      (ParameterMembership
                        (LiteralInteger
                          (Subsetting to Performances::literalIntegerEvaluations)
                          (Subsetting to Performances::Performance::enclosedPerformances)))))))
              (FeatureTyping to 'Redefinition Example'::Cylinder)
              (Subsetting to Items::Item::subparts)))))
      (OwningMembership
        (PartDefinition SmallEngine
          (Subclassification to 'Redefinition Example'::Engine)
          (FeatureMembership
            (PartUsage cyl
              (OwningMembership
                (MultiplicityRange
                  (Subsetting to Base::naturals)
                  (TypeFeaturing to 'Redefinition Example'::SmallEngine)
                  (OwningMembership
                    (LiteralInteger
                      (Subsetting to Performances::literalIntegerEvaluations)
                      (TypeFeaturing to 'Redefinition Example'::SmallEngine)))))
              (Redefinition to 'Redefinition Example'::Engine::cyl)))))
      (OwningMembership
        (PartDefinition BigEngine
          (Subclassification to 'Redefinition Example'::Engine)
          (FeatureMembership
            (PartUsage cyl
              (OwningMembership
                (MultiplicityRange
                  (Subsetting to Base::naturals)
                  (TypeFeaturing to 'Redefinition Example'::BigEngine)
                  (OwningMembership
                    (LiteralInteger
                      (Subsetting to Performances::literalIntegerEvaluations)
                      (TypeFeaturing to 'Redefinition Example'::BigEngine)))))
              (Redefinition to 'Redefinition Example'::Engine::cyl)))))
      (OwningMembership
        (PartDefinition Cylinder
          (Subclassification to Parts::Part))))))
;; diagnostics
