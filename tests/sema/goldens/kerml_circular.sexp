;; kerml/Simple Tests/Circular.kerml
;; resolved references
(Namespace
  (OwningMembership
    (Package Circular
      (OwningMembership
        (Class A))
      (OwningMembership
        (Feature a
          (FeatureTyping to Circular::A)))
      (Membership Circ to Circular)
      (OwningMembership
        (Package P
          (NamespaceImport to Circular)))
      (OwningMembership
        (Feature x
          (Subsetting to Circular::z)))
      (OwningMembership
        (Feature y
          (Subsetting to Circular::x)))
      (OwningMembership
        (Feature z
          (Subsetting to Circular::y))))))
;; analysis
(Namespace
  (OwningMembership
    (Package Circular
      (OwningMembership
        (Class A
          (Subclassification to Occurrences::Occurrence)))
      (OwningMembership
        (Feature a
          (FeatureTyping to Circular::A)
          (Subsetting to Occurrences::occurrences)))
      (Membership Circ to Circular)
      (OwningMembership
        (Package P
          (NamespaceImport to Circular)))
      (OwningMembership
        (Feature x
          (Subsetting to Circular::z)))
      (OwningMembership
        (Feature y
          (Subsetting to Circular::x)
          (Subsetting to Base::things)))
      (OwningMembership
        (Feature z
          (Subsetting to Circular::y))))))
;; diagnostics
