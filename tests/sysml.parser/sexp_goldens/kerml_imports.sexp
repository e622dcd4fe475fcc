(Namespace
  (OwningMembership
    (Package Imports
      (OwningMembership
        (Package P
          (OwningMembership
            (Class A))
          (OwningMembership
            (Class B))
          (OwningMembership
            (Class C))))
      (OwningMembership
        (Package Q
          (OwningMembership
            (Class A))
          (OwningMembership
            (Class D
              (OwningMembership
                (Class E))))
          (OwningMembership
            (Package Q1
              (OwningMembership
                (Class D))
              (OwningMembership
                (Class E))
              (OwningMembership
                (Package Q1a
                  (OwningMembership
                    (Class G))))))
          (OwningMembership
            (Package Q2
              (OwningMembership
                (Class F))))))
      (OwningMembership
        (Package R
          (NamespaceImport)))
      (OwningMembership
        (Package S
          (NamespaceImport)
          (MembershipImport)
          (OwningMembership
            (Class X
              (Subclassification)))
          (OwningMembership
            (Class Y
              (Subclassification)))
          (OwningMembership
            (Class Z
              (Subclassification)))))
      (OwningMembership
        (Package S1
          (NamespaceImport)
          (NamespaceImport)
          (OwningMembership
            (Class X
              (Subclassification))))))))
