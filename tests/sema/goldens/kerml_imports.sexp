;; kerml/Simple Tests/Imports.kerml
;; resolved references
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
          (NamespaceImport to Imports::Q)))
      (OwningMembership
        (Package S
          (NamespaceImport to Imports::P)
          (MembershipImport to Imports::Q/owningMembership)
          (OwningMembership
            (Class X
              (Subclassification to Imports::P::A)))
          (OwningMembership
            (Class Y
              (Subclassification to Imports::Q::D)))
          (OwningMembership
            (Class Z
              (Subclassification to Imports::Q::Q2::F)))))
      (OwningMembership
        (Package S1
          (NamespaceImport to Imports::P)
          (NamespaceImport to Imports::R)
          (OwningMembership
            (Class X
              (Subclassification to Imports::P::A))))))))
;; analysis
(Namespace
  (OwningMembership
    (Package Imports
      (OwningMembership
        (Package P
          (OwningMembership
            (Class A
              (Subclassification to Occurrences::Occurrence)))
          (OwningMembership
            (Class B
              (Subclassification to Occurrences::Occurrence)))
          (OwningMembership
            (Class C
              (Subclassification to Occurrences::Occurrence)))))
      (OwningMembership
        (Package Q
          (OwningMembership
            (Class A
              (Subclassification to Occurrences::Occurrence)))
          (OwningMembership
            (Class D
              (Subclassification to Occurrences::Occurrence)
              (OwningMembership
                (Class E
                  (Subclassification to Occurrences::Occurrence)))))
          (OwningMembership
            (Package Q1
              (OwningMembership
                (Class D
                  (Subclassification to Occurrences::Occurrence)))
              (OwningMembership
                (Class E
                  (Subclassification to Occurrences::Occurrence)))
              (OwningMembership
                (Package Q1a
                  (OwningMembership
                    (Class G
                      (Subclassification to Occurrences::Occurrence)))))))
          (OwningMembership
            (Package Q2
              (OwningMembership
                (Class F
                  (Subclassification to Occurrences::Occurrence)))))))
      (OwningMembership
        (Package R
          (NamespaceImport to Imports::Q)))
      (OwningMembership
        (Package S
          (NamespaceImport to Imports::P)
          (MembershipImport to Imports::Q/owningMembership)
          (OwningMembership
            (Class X
              (Subclassification to Imports::P::A)))
          (OwningMembership
            (Class Y
              (Subclassification to Imports::Q::D)))
          (OwningMembership
            (Class Z
              (Subclassification to Imports::Q::Q2::F)))))
      (OwningMembership
        (Package S1
          (NamespaceImport to Imports::P)
          (NamespaceImport to Imports::R)
          (OwningMembership
            (Class X
              (Subclassification to Imports::P::A))))))))
;; diagnostics
