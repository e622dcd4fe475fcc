;; kerml/Vehicle Example/VehicleUsages.kerml
;; resolved references
(Namespace
  (OwningMembership
    (Package VehicleUsages
      (OwningMembership
        (Documentation))
      (NamespaceImport to VehicleDefinitions)
      (OwningMembership
        (Comment))
      (OwningMembership
        (Feature T1
          (FeatureValue
            (LiteralRational))))
      (OwningMembership
        (Feature T2
          (FeatureValue
            (LiteralRational))))
      (OwningMembership
        (Comment))
      (OwningMembership
        (Feature narrowRimWheel
          (FeatureTyping to VehicleDefinitions::Wheel)
          (OwningMembership
            (Documentation))
          (FeatureMembership
            (Feature lugbolt
              (OwningMembership
                (MultiplicityRange
                  (OwningMembership
                    (OperatorExpression
                      (ParameterMembership
                        (LiteralInteger))
                      (ParameterMembership
                        (LiteralInteger))))))
              (FeatureTyping to VehicleDefinitions::Lugbolt)))))
      (OwningMembership
        (Feature wideRimWheel
          (FeatureTyping to VehicleDefinitions::Wheel)
          (OwningMembership
            (Documentation))
          (FeatureMembership
            (Feature lugbolt
              (OwningMembership
                (MultiplicityRange
                  (OwningMembership
                    (OperatorExpression
                      (ParameterMembership
                        (LiteralInteger))
                      (ParameterMembership
                        (LiteralInteger))))))
              (FeatureTyping to VehicleDefinitions::Lugbolt)))))
      (OwningMembership
        (Feature vehicle_C1
          (FeatureTyping to VehicleDefinitions::Vehicle)
          (OwningMembership
            (Documentation))
          (FeatureMembership
            (Feature frontAxleAssembly
              (FeatureTyping to VehicleDefinitions::AxleAssembly)
              (FeatureMembership
                (Feature frontWheel
                  (OwningMembership
                    (MultiplicityRange
                      (OwningMembership
                        (LiteralInteger))))
                  (Redefinition to VehicleUsages::narrowRimWheel)
                  (FeatureMembership
                    (Feature lugbolt
                      (OwningMembership
                        (MultiplicityRange
                          (OwningMembership
                            (LiteralInteger))))
                      (Redefinition to VehicleUsages::narrowRimWheel::lugbolt)
                      (FeatureMembership
                        (Feature tighteningTorque
                          (Redefinition to VehicleDefinitions::Lugbolt::tighteningTorque)
                          (FeatureValue
                            (FeatureReferenceExpression
                              (Membership to VehicleUsages::T1)))))))))
              (FeatureMembership
                (Feature frontAxle
                  (FeatureTyping to VehicleDefinitions::Axle)))))
          (FeatureMembership
            (Feature rearAxleAssembly
              (FeatureTyping to VehicleDefinitions::AxleAssembly)
              (FeatureMembership
                (Feature rearWheel
                  (OwningMembership
                    (MultiplicityRange
                      (OwningMembership
                        (LiteralInteger))))
                  (Redefinition to VehicleUsages::wideRimWheel)
                  (FeatureMembership
                    (Feature lugbolt
                      (OwningMembership
                        (MultiplicityRange
                          (OwningMembership
                            (LiteralInteger))))
                      (Redefinition to VehicleUsages::wideRimWheel::lugbolt)
                      (FeatureMembership
                        (Feature tighteningTorque
                          (Redefinition to VehicleDefinitions::Lugbolt::tighteningTorque)
                          (FeatureValue
                            (FeatureReferenceExpression
                              (Membership to VehicleUsages::T2)))))))))
              (FeatureMembership
                (Feature rearAxle
                  (FeatureTyping to VehicleDefinitions::Axle)))))))
      (OwningMembership
        (Feature vehicle_C2
          (Subsetting to VehicleUsages::vehicle_C1)
          (OwningMembership
            (Documentation))
          (FeatureMembership
            (Feature frontAxleAssembly
              (Redefinition to VehicleUsages::vehicle_C1::frontAxleAssembly)
              (FeatureMembership
                (Feature leftFrontWheel
                  (Subsetting to VehicleUsages::vehicle_C1::frontAxleAssembly::frontWheel)
                  (FeatureValue
                    (IndexExpression
                      (ParameterMembership
                        (FeatureReferenceExpression
                          (Membership to VehicleUsages::vehicle_C1::frontAxleAssembly::frontWheel)))
                      (FeatureMembership
                        (LiteralInteger))))
                  (FeatureMembership
                    (Feature hub
                      (FeatureTyping to VehicleDefinitions::WheelHubIF)))))
              (FeatureMembership
                (Feature rightFrontWheel
                  (Subsetting to VehicleUsages::vehicle_C1::frontAxleAssembly::frontWheel)
                  (FeatureValue
                    (IndexExpression
                      (ParameterMembership
                        (FeatureReferenceExpression
                          (Membership to VehicleUsages::vehicle_C1::frontAxleAssembly::frontWheel)))
                      (FeatureMembership
                        (LiteralInteger))))
                  (FeatureMembership
                    (Feature hub
                      (FeatureTyping to VehicleDefinitions::WheelHubIF)))))
              (FeatureMembership
                (Feature frontAxle
                  (Redefinition to VehicleUsages::vehicle_C1::frontAxleAssembly::frontAxle)
                  (FeatureMembership
                    (Feature leftMountingPoint
                      (FeatureTyping to VehicleDefinitions::AxleMountIF)))
                  (FeatureMembership
                    (Feature rightMountingPoint
                      (FeatureTyping to VehicleDefinitions::AxleMountIF)))))
              (FeatureMembership
                (Connector leftFrontMount
                  (FeatureTyping to VehicleDefinitions::Mounting)
                  (EndFeatureMembership
                    (Feature axleMount
                      (ReferenceSubsetting
                        (Feature
                          (FeatureChaining to VehicleUsages::vehicle_C2::frontAxleAssembly::frontAxle)
                          (FeatureChaining to VehicleUsages::vehicle_C2::frontAxleAssembly::frontAxle::leftMountingPoint)))))
                  (EndFeatureMembership
                    (Feature hub
                      (ReferenceSubsetting
                        (Feature
                          (FeatureChaining to VehicleUsages::vehicle_C2::frontAxleAssembly::leftFrontWheel)
                          (FeatureChaining to VehicleUsages::vehicle_C2::frontAxleAssembly::leftFrontWheel::hub)))))))
              (FeatureMembership
                (Connector rightFrontMount
                  (FeatureTyping to VehicleDefinitions::Mounting)
                  (EndFeatureMembership
                    (Feature axleMount
                      (ReferenceSubsetting
                        (Feature
                          (FeatureChaining to VehicleUsages::vehicle_C2::frontAxleAssembly::frontAxle)
                          (FeatureChaining to VehicleUsages::vehicle_C2::frontAxleAssembly::frontAxle::rightMountingPoint)))))
                  (EndFeatureMembership
                    (Feature hub
                      (ReferenceSubsetting
                        (Feature
                          (FeatureChaining to VehicleUsages::vehicle_C2::frontAxleAssembly::rightFrontWheel)
                          (FeatureChaining to VehicleUsages::vehicle_C2::frontAxleAssembly::rightFrontWheel::hub)))))))))
          (FeatureMembership
            (Feature rearAxleAssembly
              (Redefinition to VehicleUsages::vehicle_C1::rearAxleAssembly)
              (FeatureMembership
                (Feature leftRearWheel
                  (Subsetting to VehicleUsages::vehicle_C1::rearAxleAssembly::rearWheel)
                  (FeatureValue
                    (IndexExpression
                      (ParameterMembership
                        (FeatureReferenceExpression
                          (Membership to VehicleUsages::vehicle_C1::rearAxleAssembly::rearWheel)))
                      (FeatureMembership
                        (LiteralInteger))))
                  (FeatureMembership
                    (Feature hub
                      (FeatureTyping to VehicleDefinitions::WheelHubIF)))))
              (FeatureMembership
                (Feature rightRearWheel
                  (Subsetting to VehicleUsages::vehicle_C1::rearAxleAssembly::rearWheel)
                  (FeatureValue
                    (IndexExpression
                      (ParameterMembership
                        (FeatureReferenceExpression
                          (Membership to VehicleUsages::vehicle_C1::rearAxleAssembly::rearWheel)))
                      (FeatureMembership
                        (LiteralInteger))))
                  (FeatureMembership
                    (Feature hub
                      (FeatureTyping to VehicleDefinitions::WheelHubIF)))))
              (FeatureMembership
                (Feature rearAxle
                  (Redefinition to VehicleUsages::vehicle_C1::rearAxleAssembly::rearAxle)
                  (FeatureMembership
                    (Feature leftMountingPoint
                      (FeatureTyping to VehicleDefinitions::AxleMountIF)))
                  (FeatureMembership
                    (Feature rightMountingPoint
                      (FeatureTyping to VehicleDefinitions::AxleMountIF)))))
              (FeatureMembership
                (Connector leftRearMount
                  (FeatureTyping to VehicleDefinitions::Mounting)
                  (EndFeatureMembership
                    (Feature axleMount
                      (ReferenceSubsetting
                        (Feature
                          (FeatureChaining to VehicleUsages::vehicle_C2::rearAxleAssembly::rearAxle)
                          (FeatureChaining to VehicleUsages::vehicle_C2::rearAxleAssembly::rearAxle::leftMountingPoint)))))
                  (EndFeatureMembership
                    (Feature hub
                      (ReferenceSubsetting
                        (Feature
                          (FeatureChaining to VehicleUsages::vehicle_C2::rearAxleAssembly::leftRearWheel)
                          (FeatureChaining to VehicleUsages::vehicle_C2::rearAxleAssembly::leftRearWheel::hub)))))))
              (FeatureMembership
                (Connector rightRearMount
                  (FeatureTyping to VehicleDefinitions::Mounting)
                  (EndFeatureMembership
                    (Feature axleMount
                      (ReferenceSubsetting
                        (Feature
                          (FeatureChaining to VehicleUsages::vehicle_C2::rearAxleAssembly::rearAxle)
                          (FeatureChaining to VehicleUsages::vehicle_C2::rearAxleAssembly::rearAxle::rightMountingPoint)))))
                  (EndFeatureMembership
                    (Feature hub
                      (ReferenceSubsetting
                        (Feature
                          (FeatureChaining to VehicleUsages::vehicle_C2::rearAxleAssembly::rightRearWheel)
                          (FeatureChaining to VehicleUsages::vehicle_C2::rearAxleAssembly::rightRearWheel::hub)))))))))))
      (OwningMembership
        (Feature vehicle_C3
          (Subsetting to VehicleUsages::vehicle_C2)
          (OwningMembership
            (Documentation))
          (FeatureMembership
            (Feature transmission
              (FeatureTyping to VehicleDefinitions::Transmission)
              (FeatureMembership
                (Feature drive
                  (FeatureTyping to VehicleDefinitions::DriveIF)))))
          (FeatureMembership
            (Feature rearAxleAssembly
              (Redefinition to VehicleUsages::vehicle_C2::rearAxleAssembly)
              (FeatureMembership
                (Feature rearAxle
                  (Redefinition to VehicleUsages::vehicle_C2::rearAxleAssembly::rearAxle)
                  (FeatureMembership
                    (Feature drive
                      (FeatureTyping to VehicleDefinitions::DriveIF)))))))
          (FeatureMembership
            (Connector driveShaft
              (EndFeatureMembership
                (Feature source
                  (ReferenceSubsetting
                    (Feature
                      (FeatureChaining to VehicleUsages::vehicle_C3::transmission)
                      (FeatureChaining to VehicleUsages::vehicle_C3::transmission::drive)))))
              (EndFeatureMembership
                (Feature target
                  (ReferenceSubsetting
                    (Feature
                      (FeatureChaining to VehicleUsages::vehicle_C3::rearAxleAssembly)
                      (FeatureChaining to VehicleUsages::vehicle_C3::rearAxleAssembly::rearAxle)
                      (FeatureChaining to VehicleUsages::vehicle_C3::rearAxleAssembly::rearAxle::drive))))))))))))
;; analysis
(Namespace
  (OwningMembership
    (Package VehicleUsages
      (OwningMembership
        (Documentation))
      (NamespaceImport to VehicleDefinitions)
      (OwningMembership
        (Comment))
      (OwningMembership
        (Feature T1
          (FeatureTyping to ScalarValues::Rational)
          (Subsetting to Base::dataValues)
          (FeatureValue
            (LiteralRational
              (Subsetting to Performances::literalRationalEvaluations)))))
      (OwningMembership
        (Feature T2
          (FeatureTyping to ScalarValues::Rational)
          (Subsetting to Base::dataValues)
          (FeatureValue
            (LiteralRational
              (Subsetting to Performances::literalRationalEvaluations)))))
      (OwningMembership
        (Comment))
      (OwningMembership
        (Feature narrowRimWheel
          (FeatureTyping to VehicleDefinitions::Wheel)
          (Subsetting to Occurrences::occurrences)
          (OwningMembership
            (Documentation))
          (FeatureMembership
            (Feature lugbolt
              (OwningMembership
                (MultiplicityRange
                  (Subsetting to Base::naturals)
                  (TypeFeaturing to VehicleUsages::narrowRimWheel)
                  (OwningMembership
                    (OperatorExpression
                      (Subsetting to Performances::evaluations)
                      (TypeFeaturing to VehicleUsages::narrowRimWheel)
                      (ParameterMembership
                        (LiteralInteger
                          (Subsetting to Performances::literalIntegerEvaluations)
                          (Subsetting to Performances::Performance::enclosedPerformances)))
                      (ParameterMembership
                        (LiteralInteger
                          (Subsetting to Performances::literalIntegerEvaluations)
                          (Subsetting to Performances::Performance::enclosedPerformances)))))))
              (FeatureTyping to VehicleDefinitions::Lugbolt)
              (Subsetting to Occurrences::Occurrence::suboccurrences)))))
      (OwningMembership
        (Feature wideRimWheel
          (FeatureTyping to VehicleDefinitions::Wheel)
          (Subsetting to Occurrences::occurrences)
          (OwningMembership
            (Documentation))
          (FeatureMembership
            (Feature lugbolt
              (OwningMembership
                (MultiplicityRange
                  (Subsetting to Base::naturals)
                  (TypeFeaturing to VehicleUsages::wideRimWheel)
                  (OwningMembership
                    (OperatorExpression
                      (Subsetting to Performances::evaluations)
                      (TypeFeaturing to VehicleUsages::wideRimWheel)
                      (ParameterMembership
                        (LiteralInteger
                          (Subsetting to Performances::literalIntegerEvaluations)
                          (Subsetting to Performances::Performance::enclosedPerformances)))
                      (ParameterMembership
                        (LiteralInteger
                          (Subsetting to Performances::literalIntegerEvaluations)
                          (Subsetting to Performances::Performance::enclosedPerformances)))))))
              (FeatureTyping to VehicleDefinitions::Lugbolt)
              (Subsetting to Occurrences::Occurrence::suboccurrences)))))
      (OwningMembership
        (Feature vehicle_C1
          (FeatureTyping to VehicleDefinitions::Vehicle)
          (Subsetting to Occurrences::occurrences)
          (OwningMembership
            (Documentation))
          (FeatureMembership
            (Feature frontAxleAssembly
              (FeatureTyping to VehicleDefinitions::AxleAssembly)
              (Subsetting to Occurrences::Occurrence::suboccurrences)
              (FeatureMembership
                (Feature frontWheel
                  (OwningMembership
                    (MultiplicityRange
                      (Subsetting to Base::naturals)
                      (TypeFeaturing to VehicleUsages::vehicle_C1::frontAxleAssembly)
                      (OwningMembership
                        (LiteralInteger
                          (Subsetting to Performances::literalIntegerEvaluations)
                          (TypeFeaturing to VehicleUsages::vehicle_C1::frontAxleAssembly)))))
                  (Redefinition to VehicleUsages::narrowRimWheel)
                  (FeatureMembership
                    (Feature lugbolt
                      (OwningMembership
                        (MultiplicityRange
                          (Subsetting to Base::naturals)
                          (TypeFeaturing to VehicleUsages::vehicle_C1::frontAxleAssembly::frontWheel)
                          (OwningMembership
                            (LiteralInteger
                              (Subsetting to Performances::literalIntegerEvaluations)
                              (TypeFeaturing to VehicleUsages::vehicle_C1::frontAxleAssembly::frontWheel)))))
                      (Redefinition to VehicleUsages::narrowRimWheel::lugbolt)
                      (FeatureMembership
                        (Feature tighteningTorque
                          (Redefinition to VehicleDefinitions::Lugbolt::tighteningTorque)
                          (FeatureValue
                            (FeatureReferenceExpression
                              (Subsetting to Performances::evaluations)
                              (TypeFeaturing to VehicleUsages::vehicle_C1::frontAxleAssembly::frontWheel::lugbolt)
                              (Membership to VehicleUsages::T1)))))))))
              (FeatureMembership
                (Feature frontAxle
                  (FeatureTyping to VehicleDefinitions::Axle)
                  (Subsetting to Occurrences::Occurrence::suboccurrences)))))
          (FeatureMembership
            (Feature rearAxleAssembly
              (FeatureTyping to VehicleDefinitions::AxleAssembly)
              (Subsetting to Occurrences::Occurrence::suboccurrences)
              (FeatureMembership
                (Feature rearWheel
                  (OwningMembership
                    (MultiplicityRange
                      (Subsetting to Base::naturals)
                      (TypeFeaturing to VehicleUsages::vehicle_C1::rearAxleAssembly)
                      (OwningMembership
                        (LiteralInteger
                          (Subsetting to Performances::literalIntegerEvaluations)
                          (TypeFeaturing to VehicleUsages::vehicle_C1::rearAxleAssembly)))))
                  (Redefinition to VehicleUsages::wideRimWheel)
                  (FeatureMembership
                    (Feature lugbolt
                      (OwningMembership
                        (MultiplicityRange
                          (Subsetting to Base::naturals)
                          (TypeFeaturing to VehicleUsages::vehicle_C1::rearAxleAssembly::rearWheel)
                          (OwningMembership
                            (LiteralInteger
                              (Subsetting to Performances::literalIntegerEvaluations)
                              (TypeFeaturing to VehicleUsages::vehicle_C1::rearAxleAssembly::rearWheel)))))
                      (Redefinition to VehicleUsages::wideRimWheel::lugbolt)
                      (FeatureMembership
                        (Feature tighteningTorque
                          (Redefinition to VehicleDefinitions::Lugbolt::tighteningTorque)
                          (FeatureValue
                            (FeatureReferenceExpression
                              (Subsetting to Performances::evaluations)
                              (TypeFeaturing to VehicleUsages::vehicle_C1::rearAxleAssembly::rearWheel::lugbolt)
                              (Membership to VehicleUsages::T2)))))))))
              (FeatureMembership
                (Feature rearAxle
                  (FeatureTyping to VehicleDefinitions::Axle)
                  (Subsetting to Occurrences::Occurrence::suboccurrences)))))))
      (OwningMembership
        (Feature vehicle_C2
          (Subsetting to VehicleUsages::vehicle_C1)
          (OwningMembership
            (Documentation))
          (FeatureMembership
            (Feature frontAxleAssembly
              (Redefinition to VehicleUsages::vehicle_C1::frontAxleAssembly)
              (FeatureMembership
                (Feature leftFrontWheel
                  (Subsetting to VehicleUsages::vehicle_C1::frontAxleAssembly::frontWheel)
                  (FeatureValue
                    (IndexExpression
                      (Subsetting to Performances::evaluations)
                      (TypeFeaturing to VehicleUsages::vehicle_C2::frontAxleAssembly)
                      (ParameterMembership
                        (FeatureReferenceExpression
                          (Subsetting to Performances::evaluations)
                          (Subsetting to Performances::Performance::enclosedPerformances)
                          (Membership to VehicleUsages::vehicle_C1::frontAxleAssembly::frontWheel)))
                      (FeatureMembership
                        (LiteralInteger
                          (Subsetting to Performances::literalIntegerEvaluations)
                          (Subsetting to Performances::Performance::enclosedPerformances)))))
                  (FeatureMembership
                    (Feature hub
                      (FeatureTyping to VehicleDefinitions::WheelHubIF)
                      (Subsetting to Occurrences::occurrences)))))
              (FeatureMembership
                (Feature rightFrontWheel
                  (Subsetting to VehicleUsages::vehicle_C1::frontAxleAssembly::frontWheel)
                  (FeatureValue
                    (IndexExpression
                      (Subsetting to Performances::evaluations)
                      (TypeFeaturing to VehicleUsages::vehicle_C2::frontAxleAssembly)
                      (ParameterMembership
                        (FeatureReferenceExpression
                          (Subsetting to Performances::evaluations)
                          (Subsetting to Performances::Performance::enclosedPerformances)
                          (Membership to VehicleUsages::vehicle_C1::frontAxleAssembly::frontWheel)))
                      (FeatureMembership
                        (LiteralInteger
                          (Subsetting to Performances::literalIntegerEvaluations)
                          (Subsetting to Performances::Performance::enclosedPerformances)))))
                  (FeatureMembership
                    (Feature hub
                      (FeatureTyping to VehicleDefinitions::WheelHubIF)
                      (Subsetting to Occurrences::occurrences)))))
              (FeatureMembership
                (Feature frontAxle
                  (Redefinition to VehicleUsages::vehicle_C1::frontAxleAssembly::frontAxle)
                  (FeatureMembership
                    (Feature leftMountingPoint
                      (FeatureTyping to VehicleDefinitions::AxleMountIF)
                      (Subsetting to Occurrences::occurrences)))
                  (FeatureMembership
                    (Feature rightMountingPoint
                      (FeatureTyping to VehicleDefinitions::AxleMountIF)
                      (Subsetting to Occurrences::occurrences)))))
              (FeatureMembership
                (Connector leftFrontMount
                  (FeatureTyping to VehicleDefinitions::Mounting)
                  (Subsetting to Links::binaryLinks)
                  (EndFeatureMembership
                    (Feature axleMount
                      (ReferenceSubsetting
                        (Feature
                          (Subsetting to Base::things)
                          (FeatureChaining to VehicleUsages::vehicle_C2::frontAxleAssembly::frontAxle)
                          (FeatureChaining to VehicleUsages::vehicle_C2::frontAxleAssembly::frontAxle::leftMountingPoint)))
                      (Redefinition to VehicleDefinitions::Mounting::axleMount)
                      (Redefinition to Links::BinaryLink::source)))
                  (EndFeatureMembership
                    (Feature hub
                      (ReferenceSubsetting
                        (Feature
                          (Subsetting to Base::things)
                          (FeatureChaining to VehicleUsages::vehicle_C2::frontAxleAssembly::leftFrontWheel)
                          (FeatureChaining to VehicleUsages::vehicle_C2::frontAxleAssembly::leftFrontWheel::hub)))
                      (Redefinition to VehicleDefinitions::Mounting::hub)
                      (Redefinition to Links::BinaryLink::target)))))
              (FeatureMembership
                (Connector rightFrontMount
                  (FeatureTyping to VehicleDefinitions::Mounting)
                  (Subsetting to Links::binaryLinks)
                  (EndFeatureMembership
                    (Feature axleMount
                      (ReferenceSubsetting
                        (Feature
                          (Subsetting to Base::things)
                          (FeatureChaining to VehicleUsages::vehicle_C2::frontAxleAssembly::frontAxle)
                          (FeatureChaining to VehicleUsages::vehicle_C2::frontAxleAssembly::frontAxle::rightMountingPoint)))
                      (Redefinition to VehicleDefinitions::Mounting::axleMount)
                      (Redefinition to Links::BinaryLink::source)))
                  (EndFeatureMembership
                    (Feature hub
                      (ReferenceSubsetting
                        (Feature
                          (Subsetting to Base::things)
                          (FeatureChaining to VehicleUsages::vehicle_C2::frontAxleAssembly::rightFrontWheel)
                          (FeatureChaining to VehicleUsages::vehicle_C2::frontAxleAssembly::rightFrontWheel::hub)))
                      (Redefinition to VehicleDefinitions::Mounting::hub)
                      (Redefinition to Links::BinaryLink::target)))))))
          (FeatureMembership
            (Feature rearAxleAssembly
              (Redefinition to VehicleUsages::vehicle_C1::rearAxleAssembly)
              (FeatureMembership
                (Feature leftRearWheel
                  (Subsetting to VehicleUsages::vehicle_C1::rearAxleAssembly::rearWheel)
                  (FeatureValue
                    (IndexExpression
                      (Subsetting to Performances::evaluations)
                      (TypeFeaturing to VehicleUsages::vehicle_C2::rearAxleAssembly)
                      (ParameterMembership
                        (FeatureReferenceExpression
                          (Subsetting to Performances::evaluations)
                          (Subsetting to Performances::Performance::enclosedPerformances)
                          (Membership to VehicleUsages::vehicle_C1::rearAxleAssembly::rearWheel)))
                      (FeatureMembership
                        (LiteralInteger
                          (Subsetting to Performances::literalIntegerEvaluations)
                          (Subsetting to Performances::Performance::enclosedPerformances)))))
                  (FeatureMembership
                    (Feature hub
                      (FeatureTyping to VehicleDefinitions::WheelHubIF)
                      (Subsetting to Occurrences::occurrences)))))
              (FeatureMembership
                (Feature rightRearWheel
                  (Subsetting to VehicleUsages::vehicle_C1::rearAxleAssembly::rearWheel)
                  (FeatureValue
                    (IndexExpression
                      (Subsetting to Performances::evaluations)
                      (TypeFeaturing to VehicleUsages::vehicle_C2::rearAxleAssembly)
                      (ParameterMembership
                        (FeatureReferenceExpression
                          (Subsetting to Performances::evaluations)
                          (Subsetting to Performances::Performance::enclosedPerformances)
                          (Membership to VehicleUsages::vehicle_C1::rearAxleAssembly::rearWheel)))
                      (FeatureMembership
                        (LiteralInteger
                          (Subsetting to Performances::literalIntegerEvaluations)
                          (Subsetting to Performances::Performance::enclosedPerformances)))))
                  (FeatureMembership
                    (Feature hub
                      (FeatureTyping to VehicleDefinitions::WheelHubIF)
                      (Subsetting to Occurrences::occurrences)))))
              (FeatureMembership
                (Feature rearAxle
                  (Redefinition to VehicleUsages::vehicle_C1::rearAxleAssembly::rearAxle)
                  (FeatureMembership
                    (Feature leftMountingPoint
                      (FeatureTyping to VehicleDefinitions::AxleMountIF)
                      (Subsetting to Occurrences::occurrences)))
                  (FeatureMembership
                    (Feature rightMountingPoint
                      (FeatureTyping to VehicleDefinitions::AxleMountIF)
                      (Subsetting to Occurrences::occurrences)))))
              (FeatureMembership
                (Connector leftRearMount
                  (FeatureTyping to VehicleDefinitions::Mounting)
                  (Subsetting to Links::binaryLinks)
                  (EndFeatureMembership
                    (Feature axleMount
                      (ReferenceSubsetting
                        (Feature
                          (Subsetting to Base::things)
                          (FeatureChaining to VehicleUsages::vehicle_C2::rearAxleAssembly::rearAxle)
                          (FeatureChaining to VehicleUsages::vehicle_C2::rearAxleAssembly::rearAxle::leftMountingPoint)))
                      (Redefinition to VehicleDefinitions::Mounting::axleMount)
                      (Redefinition to Links::BinaryLink::source)))
                  (EndFeatureMembership
                    (Feature hub
                      (ReferenceSubsetting
                        (Feature
                          (Subsetting to Base::things)
                          (FeatureChaining to VehicleUsages::vehicle_C2::rearAxleAssembly::leftRearWheel)
                          (FeatureChaining to VehicleUsages::vehicle_C2::rearAxleAssembly::leftRearWheel::hub)))
                      (Redefinition to VehicleDefinitions::Mounting::hub)
                      (Redefinition to Links::BinaryLink::target)))))
              (FeatureMembership
                (Connector rightRearMount
                  (FeatureTyping to VehicleDefinitions::Mounting)
                  (Subsetting to Links::binaryLinks)
                  (EndFeatureMembership
                    (Feature axleMount
                      (ReferenceSubsetting
                        (Feature
                          (Subsetting to Base::things)
                          (FeatureChaining to VehicleUsages::vehicle_C2::rearAxleAssembly::rearAxle)
                          (FeatureChaining to VehicleUsages::vehicle_C2::rearAxleAssembly::rearAxle::rightMountingPoint)))
                      (Redefinition to VehicleDefinitions::Mounting::axleMount)
                      (Redefinition to Links::BinaryLink::source)))
                  (EndFeatureMembership
                    (Feature hub
                      (ReferenceSubsetting
                        (Feature
                          (Subsetting to Base::things)
                          (FeatureChaining to VehicleUsages::vehicle_C2::rearAxleAssembly::rightRearWheel)
                          (FeatureChaining to VehicleUsages::vehicle_C2::rearAxleAssembly::rightRearWheel::hub)))
                      (Redefinition to VehicleDefinitions::Mounting::hub)
                      (Redefinition to Links::BinaryLink::target)))))))))
      (OwningMembership
        (Feature vehicle_C3
          (Subsetting to VehicleUsages::vehicle_C2)
          (OwningMembership
            (Documentation))
          (FeatureMembership
            (Feature transmission
              (FeatureTyping to VehicleDefinitions::Transmission)
              (Subsetting to Occurrences::occurrences)
              (FeatureMembership
                (Feature drive
                  (FeatureTyping to VehicleDefinitions::DriveIF)
                  (Subsetting to Occurrences::occurrences)))))
          (FeatureMembership
            (Feature rearAxleAssembly
              (Redefinition to VehicleUsages::vehicle_C2::rearAxleAssembly)
              (FeatureMembership
                (Feature rearAxle
                  (Redefinition to VehicleUsages::vehicle_C2::rearAxleAssembly::rearAxle)
                  (FeatureMembership
                    (Feature drive
                      (FeatureTyping to VehicleDefinitions::DriveIF)
                      (Subsetting to Occurrences::occurrences)))))))
          (FeatureMembership
            (Connector driveShaft
              (Subsetting to Links::binaryLinks)
              (EndFeatureMembership
                (Feature source
                  (ReferenceSubsetting
                    (Feature
                      (Subsetting to Base::things)
                      (FeatureChaining to VehicleUsages::vehicle_C3::transmission)
                      (FeatureChaining to VehicleUsages::vehicle_C3::transmission::drive)))
                  (Redefinition to Links::BinaryLink::source)))
              (EndFeatureMembership
                (Feature target
                  (ReferenceSubsetting
                    (Feature
                      (Subsetting to Base::things)
                      (FeatureChaining to VehicleUsages::vehicle_C3::rearAxleAssembly)
                      (FeatureChaining to VehicleUsages::vehicle_C3::rearAxleAssembly::rearAxle)
                      (FeatureChaining to VehicleUsages::vehicle_C3::rearAxleAssembly::rearAxle::drive)))
                  (Redefinition to Links::BinaryLink::target))))))))))
;; diagnostics
