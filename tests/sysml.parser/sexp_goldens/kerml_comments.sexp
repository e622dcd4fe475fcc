(Namespace
  (OwningMembership
    (Comment))
  (OwningMembership
    (Package Comments
      (OwningMembership
        (Comment))
      (OwningMembership
        (Comment))
      (OwningMembership
        (Comment))
      (OwningMembership
        (Comment))
      (OwningMembership
        (Comment))
      (OwningMembership
        (Comment))
      (OwningMembership
        (Comment cmt))
      (OwningMembership
        (Comment cmt_cmt
          (Annotation)))
      (OwningMembership
        (Class C
          (OwningMembership
            (Documentation))
          (OwningMembership
            (Comment))
          (OwningMembership
            (Comment
              (Annotation)))))
      (OwningMembership
        (Comment))
      (OwningMembership
        (Class A
          (OwningMembership
            (Documentation <a>))
          (OwningMembership
            (Comment
              (Annotation))))))))
