(Namespace
  (OwningMembership
    (Package Terminate Actions Example-1
      (MembershipImport)
      (OwningMembership
        (ActionUsage monitorCriticalActivity))
      (OwningMembership
        (ActionUsage criticalActivity))
      (OwningMembership
        (ActionUsage waitForTimeOut))
      (OwningMembership
        (ActionDefinition MonitoredActivity
          (Membership)
          (FeatureMembership
            (SuccessionAsUsage))
          (FeatureMembership
            (ForkNode))
          (FeatureMembership
            (SuccessionAsUsage
              (EndFeatureMembership
                (Feature
                  (ReferenceSubsetting)))))
          (FeatureMembership
            (SuccessionAsUsage
              (EndFeatureMembership
                (Feature
                  (ReferenceSubsetting)))))
          (FeatureMembership
            (ActionUsage performCriticalActivity
              (FeatureMembership
                (PerformActionUsage
                  (ReferenceSubsetting)))
              (FeatureMembership
                (PerformActionUsage
                  (ReferenceSubsetting)))
              (FeatureMembership
                (SuccessionAsUsage))
              (FeatureMembership
                (TerminateActionUsage))))
          (FeatureMembership
            (SuccessionAsUsage
              (EndFeatureMembership
                (Feature
                  (ReferenceSubsetting)))))
          (FeatureMembership
            (ActionUsage waitForTimeOut))
          (FeatureMembership
            (SuccessionAsUsage
              (EndFeatureMembership
                (Feature
                  (ReferenceSubsetting)))))
          (FeatureMembership
            (TerminateActionUsage stop)))))))
