(Namespace
  (OwningMembership
    (Package Types
      (OwningMembership
        (Type A
          (Specialization)))
      (OwningMembership
        (Type x
          (Specialization)
          (Specialization)))
      (OwningMembership
        (Type Singleton
          (OwningMembership
            (MultiplicityRange
              (OwningMembership
                (LiteralInteger))))
          (Specialization)))
      (OwningMembership
        (Type Super
          (Specialization)
          (OwningMembership
            (Package P
              (OwningMembership
                (Type Sub
                  (Specialization)))))
          (FeatureMembership
            (Feature f
              (FeatureTyping)))))
      (OwningMembership
        (Type B
          (Specialization)))
      (OwningMembership
        (Specialization Gen))
      (OwningMembership
        (Specialization))
      (OwningMembership
        (Type Original
          (Specialization)
          (FeatureMembership
            (Feature Input))))
      (OwningMembership
        (Type Conjugate1
          (Specialization)))
      (OwningMembership
        (Type Conjugate2
          (Specialization)))
      (OwningMembership
        (Conjugation c1))
      (OwningMembership
        (Conjugation c2))
      (OwningMembership
        (Type Conjugate3
          (Conjugation)))
      (OwningMembership
        (Type Conjugate4
          (Conjugation)))
      (OwningMembership
        (Type C
          (Specialization)
          (Disjoining)))
      (OwningMembership
        (Type D
          (Specialization)
          (Unioning)
          (Unioning)))
      (OwningMembership
        (Type E
          (Specialization)
          (Intersecting)
          (Intersecting)))
      (OwningMembership
        (Type F
          (Specialization)
          (Differencing)
          (Differencing))))))
