(Namespace
  (OwningMembership
    (Package Dependencies
      (OwningMembership
        (Package System
          (OwningMembership
            (Package Application Layer))
          (OwningMembership
            (Package Service Layer))
          (OwningMembership
            (Package Data Layer))))
      (NamespaceImport)
      (OwningMembership
        (Dependency Use))
      (OwningMembership
        (Dependency))
      (OwningMembership
        (Feature x))
      (OwningMembership
        (Feature y))
      (OwningMembership
        (Feature z))
      (OwningMembership
        (Dependency
          (Feature e))))))
