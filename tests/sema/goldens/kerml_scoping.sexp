;; kerml/Simple Tests/Scoping.kerml
;; resolved references
(Namespace
  (OwningMembership
    (Package Scoping
      (OwningMembership
        (Package P1
          (OwningMembership
            (Class A
              (FeatureMembership
                (Feature f))))
          (OwningMembership
            (Package P2
              (OwningMembership
                (Class A
                  (FeatureMembership
                    (Feature g))))
              (OwningMembership
                (Package P3
                  (OwningMembership
                    (Class B
                      (Subclassification to Scoping::P1::P2::A)
                      (FeatureMembership
                        (Feature g
                          (Redefinition to Scoping::P1::P2::A::g)))))))))
          (OwningMembership
            (Package Objects
              (OwningMembership
                (Class Object
                  (FeatureMembership
                    (Feature test1))))))
          (OwningMembership
            (Package $
              (OwningMembership
                (Class Objects
                  (OwningMembership
                    (Class Object
                      (FeatureMembership
                        (Feature test2))))))))
          (OwningMembership
            (Package P4
              (OwningMembership
                (Class C
                  (Subclassification to Scoping::P1::Objects::Object)
                  (FeatureMembership
                    (Feature test1
                      (Redefinition to Scoping::P1::Objects::Object::test1)))))
              (OwningMembership
                (Class D
                  (Subclassification to Scoping::P1::'$'::Objects::Object)
                  (FeatureMembership
                    (Feature test2
                      (Redefinition to Scoping::P1::'$'::Objects::Object::test2)))))
              (OwningMembership
                (Class E
                  (Subclassification to Objects::Object)
                  (FeatureMembership
                    (Feature subobjects
                      (Redefinition to Objects::Object::subobjects))))))))))))
;; analysis
(Namespace
  (OwningMembership
    (Package Scoping
      (OwningMembership
        (Package P1
          (OwningMembership
            (Class A
              (Subclassification to Occurrences::Occurrence)
              (FeatureMembership
                (Feature f
                  (Subsetting to Base::things)))))
          (OwningMembership
            (Package P2
              (OwningMembership
                (Class A
                  (Subclassification to Occurrences::Occurrence)
                  (FeatureMembership
                    (Feature g
                      (Subsetting to Base::things)))))
              (OwningMembership
                (Package P3
                  (OwningMembership
                    (Class B
                      (Subclassification to Scoping::P1::P2::A)
                      (FeatureMembership
                        (Feature g
                          (Redefinition to Scoping::P1::P2::A::g)))))))))
          (OwningMembership
            (Package Objects
              (OwningMembership
                (Class Object
                  (Subclassification to Occurrences::Occurrence)
                  (FeatureMembership
                    (Feature test1
                      (Subsetting to Base::things)))))))
          (OwningMembership
            (Package $
              (OwningMembership
                (Class Objects
                  (Subclassification to Occurrences::Occurrence)
                  (OwningMembership
                    (Class Object
                      (Subclassification to Occurrences::Occurrence)
                      (FeatureMembership
                        (Feature test2
                          (Subsetting to Base::things)))))))))
          (OwningMembership
            (Package P4
              (OwningMembership
                (Class C
                  (Subclassification to Scoping::P1::Objects::Object)
                  (FeatureMembership
                    (Feature test1
                      (Redefinition to Scoping::P1::Objects::Object::test1)))))
              (OwningMembership
                (Class D
                  (Subclassification to Scoping::P1::'$'::Objects::Object)
                  (FeatureMembership
                    (Feature test2
                      (Redefinition to Scoping::P1::'$'::Objects::Object::test2)))))
              (OwningMembership
                (Class E
                  (Subclassification to Objects::Object)
                  (FeatureMembership
                    (Feature subobjects
                      (Redefinition to Objects::Object::subobjects))))))))))))
;; diagnostics
