;; kerml/Simple Tests/Redefinition.kerml
;; resolved references
(Namespace
  (OwningMembership
    (Package Redefinition
      (OwningMembership
        (Classifier A
          (FeatureMembership
            (Feature f))))
      (OwningMembership
        (Classifier B
          (Subclassification to Redefinition::A)
          (FeatureMembership
            (Feature f
              (Redefinition to Redefinition::A::f)
              (FeatureMembership
                (Feature g))))))
      (OwningMembership
        (Classifier C
          (Subclassification to Redefinition::A)
          (Subclassification to Redefinition::B)
          (FeatureMembership
            (Feature
              (Subsetting to Redefinition::B::f)
              (FeatureMembership
                (Feature g
                  (Redefinition to Redefinition::B::f::g)))))))
      (OwningMembership
        (Class X
          (FeatureMembership
            (Feature startShot
              (Redefinition to Occurrences::Occurrence::startShot)))
          (FeatureMembership
            (Feature endShot
              (Redefinition to Occurrences::Occurrence::endShot))))))))
;; analysis
(Namespace
  (OwningMembership
    (Package Redefinition
      (OwningMembership
        (Classifier A
          (Subclassification to Base::Anything)
          (FeatureMembership
            (Feature f
              (Subsetting to Base::things)))))
      (OwningMembership
        (Classifier B
          (Subclassification to Redefinition::A)
          (FeatureMembership
            (Feature f
              (Redefinition to Redefinition::A::f)
              (FeatureMembership
                (Feature g
                  (Subsetting to Base::things)))))))
      (OwningMembership
        (Classifier C
          (Subclassification to Redefinition::A)
          (Subclassification to Redefinition::B)
          (FeatureMembership
            (Feature
              (Subsetting to Redefinition::B::f)
              (FeatureMembership
                (Feature g
                  (Redefinition to Redefinition::B::f::g)))))))
      (OwningMembership
        (Class X
          (Subclassification to Occurrences::Occurrence)
          (FeatureMembership
            (Feature startShot
              (Redefinition to Occurrences::Occurrence::startShot)))
          (FeatureMembership
            (Feature endShot
              (Redefinition to Occurrences::Occurrence::endShot))))))))
;; diagnostics
