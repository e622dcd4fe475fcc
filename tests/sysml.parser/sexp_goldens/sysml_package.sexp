(Namespace
  (OwningMembership
    (Package Package Example
      (MembershipImport)
      (NamespaceImport)
      (OwningMembership
        (PartDefinition Automobile))
      (Membership Car)
      (Membership Torque))))
