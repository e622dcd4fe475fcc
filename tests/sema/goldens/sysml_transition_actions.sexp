;; sysml/training/25. Transitions/Transition Actions.sysml
;; resolved references
(Namespace
  (OwningMembership
    (Package Transition Actions
      (OwningMembership
        (AttributeDefinition VehicleStartSignal))
      (OwningMembership
        (AttributeDefinition VehicleOnSignal))
      (OwningMembership
        (AttributeDefinition VehicleOffSignal))
      (OwningMembership
        (AttributeDefinition ControllerStartSignal))
      (OwningMembership
        (PartDefinition Vehicle
          (FeatureMembership
            (ReferenceUsage brakePedalDepressed
              (FeatureTyping to ScalarValues::Boolean)))))
      (OwningMembership
        (PartDefinition VehicleController))
      (OwningMembership
        (ActionUsage performSelfTest
          (FeatureMembership
            (ReferenceUsage vehicle
              (FeatureTyping to 'Transition Actions'::Vehicle)))))
      (OwningMembership
        (StateDefinition VehicleStates))
      (OwningMembership
        (StateUsage vehicleStates
          (FeatureTyping to 'Transition Actions'::VehicleStates)
          (FeatureMembership
            (ReferenceUsage operatingVehicle
              (FeatureTyping to 'Transition Actions'::Vehicle)))
          (FeatureMembership
            (ReferenceUsage controller
              (FeatureTyping to 'Transition Actions'::VehicleController)))
          (FeatureMembership
            (SuccessionAsUsage
              (EndFeatureMembership
                (Feature
                  (ReferenceSubsetting to States::StateAction::start)))
              (EndFeatureMembership
                (Feature
                  (ReferenceSubsetting to 'Transition Actions'::vehicleStates::off)))))
          (FeatureMembership
            (StateUsage off))
          (FeatureMembership
            (TransitionUsage
              (ParameterMembership
                (ReferenceUsage))
              (TransitionFeatureMembership
                (AcceptActionUsage accepter
                  (ParameterMembership
                    (ReferenceUsage
                      (FeatureTyping to 'Transition Actions'::VehicleStartSignal)))))
              (OwningMembership
                (SuccessionAsUsage
                  (EndFeatureMembership
                    (Feature
                      (ReferenceSubsetting to 'Transition Actions'::vehicleStates::starting)))))))
          (FeatureMembership
            (StateUsage starting))
          (FeatureMembership
            (TransitionUsage
              (ParameterMembership
                (ReferenceUsage))
              (TransitionFeatureMembership
                (AcceptActionUsage accepter
                  (ParameterMembership
                    (ReferenceUsage
                      (FeatureTyping to 'Transition Actions'::VehicleOnSignal)))))
              (TransitionFeatureMembership
                (FeatureChainExpression
                  (ParameterMembership
                    (FeatureReferenceExpression
                      (Membership to 'Transition Actions'::vehicleStates::operatingVehicle)))
                  (Membership to 'Transition Actions'::Vehicle::brakePedalDepressed)))
              (TransitionFeatureMembership
                (SendActionUsage effect
                  (ParameterMembership
                    (ReferenceUsage
                      (FeatureValue
                        (ConstructorExpression
                          (Membership to 'Transition Actions'::ControllerStartSignal)
                          (ReturnParameterMembership
                            (Feature))))))
                  (ParameterMembership
                    (ReferenceUsage))
                  (ParameterMembership
                    (ReferenceUsage
                      (FeatureValue
                        (FeatureReferenceExpression
                          (Membership to 'Transition Actions'::vehicleStates::controller)))))))
              (OwningMembership
                (SuccessionAsUsage
                  (EndFeatureMembership
                    (Feature
                      (ReferenceSubsetting to 'Transition Actions'::vehicleStates::on)))))))
          (FeatureMembership
            (StateUsage on
              (StateSubactionMembership
                (PerformActionUsage performSelfTest
                  (ReferenceSubsetting to 'Transition Actions'::performSelfTest)
                  (FeatureMembership
                    (ReferenceUsage vehicle
                      (FeatureValue
                        (FeatureReferenceExpression
                          (Membership to 'Transition Actions'::vehicleStates::operatingVehicle)))))))
              (StateSubactionMembership
                (PerformActionUsage providePower
                  (OwningMembership
                    (Comment))))
              (StateSubactionMembership
                (PerformActionUsage applyParkingBrake
                  (OwningMembership
                    (Comment))))))
          (FeatureMembership
            (TransitionUsage
              (ParameterMembership
                (ReferenceUsage))
              (TransitionFeatureMembership
                (AcceptActionUsage accepter
                  (ParameterMembership
                    (ReferenceUsage
                      (FeatureTyping to 'Transition Actions'::VehicleOffSignal)))))
              (OwningMembership
                (SuccessionAsUsage
                  (EndFeatureMembership
                    (Feature
                      (ReferenceSubsetting to 'Transition Actions'::vehicleStates::off))))))))))))
;; analysis
(Namespace
  (OwningMembership
    (Package Transition Actions
      (OwningMembership
        (AttributeDefinition VehicleStartSignal
          (Subclassification to Base::DataValue)))
      (OwningMembership
        (AttributeDefinition VehicleOnSignal
          (Subclassification to Base::DataValue)))
      (OwningMembership
        (AttributeDefinition VehicleOffSignal
          (Subclassification to Base::DataValue)))
      (OwningMembership
        (AttributeDefinition ControllerStartSignal
          (Subclassification to Base::DataValue)))
      (OwningMembership
        (PartDefinition Vehicle
          (Subclassification to Parts::Part)
          (FeatureMembership
            (ReferenceUsage brakePedalDepressed
              (FeatureTyping to ScalarValues::Boolean)
              (Subsetting to Base::dataValues)))))
      (OwningMembership
        (PartDefinition VehicleController
          (Subclassification to Parts::Part)))
      (OwningMembership
        (ActionUsage performSelfTest
          (Subsetting to Actions::actions)
          (FeatureMembership
            (ReferenceUsage vehicle
              (FeatureTyping to 'Transition Actions'::Vehicle)
              (Subsetting to Objects::objects)))))
      (OwningMembership
        (StateDefinition VehicleStates
          (Subclassification to States::StateAction)))
      (OwningMembership
        (StateUsage vehicleStates
          (FeatureTyping to 'Transition Actions'::VehicleStates)
          (Subsetting to States::stateActions)
          (FeatureMembership
            (ReferenceUsage operatingVehicle
              (FeatureTyping to 'Transition Actions'::Vehicle)
              (Subsetting to Objects::objects)))
          (FeatureMembership
            (ReferenceUsage controller
              (FeatureTyping to 'Transition Actions'::VehicleController)
              (Subsetting to Objects::objects)))
          (FeatureMembership
            (SuccessionAsUsage
              (Subsetting to Occurrences::happensBeforeLinks)
              (EndFeatureMembership
                (Feature
                  (ReferenceSubsetting to States::StateAction::start)
                  (Subsetting to Links::Link::participant)
                  (Redefinition to Occurrences::happensBeforeLinks::earlierOccurrence)))
              (EndFeatureMembership
                (Feature
                  (ReferenceSubsetting to 'Transition Actions'::vehicleStates::off)
                  (Subsetting to Links::Link::participant)
                  (Redefinition to Occurrences::happensBeforeLinks::laterOccurrence)))))
          (FeatureMembership
            (StateUsage off
              (Subsetting to States::stateActions)
              (Subsetting to Actions::Action::subactions)))
          (FeatureMembership
            (TransitionUsage
              (Subsetting to States::StateAction::stateTransitions)
              (Membership to 'Transition Actions'::vehicleStates::off)
              (ParameterMembership
                (ReferenceUsage))
              (ParameterMembership
                (ReferenceUsage
                  (Subsetting
                    (Feature
                      (FeatureChaining to 'Transition Actions'::vehicleStates::(anonymous TransitionUsage)::accepter)
                      (FeatureChaining to 'Transition Actions'::vehicleStates::(anonymous TransitionUsage)::accepter::(anonymous ReferenceUsage))))))
              (TransitionFeatureMembership
                (AcceptActionUsage accepter
                  (Redefinition to Actions::TransitionAction::accepter)
                  (ParameterMembership
                    (ReferenceUsage
                      (FeatureTyping to 'Transition Actions'::VehicleStartSignal)
                      (Subsetting to Base::dataValues)))))
              (OwningMembership
                (SuccessionAsUsage
                  (Subsetting to Occurrences::happensBeforeLinks)
                  (TypeFeaturing to 'Transition Actions'::vehicleStates)
                  (EndFeatureMembership
                    (ReferenceUsage earlierOccurrence
                      (ReferenceSubsetting to 'Transition Actions'::vehicleStates::off)
                      (Redefinition to Occurrences::happensBeforeLinks::earlierOccurrence)))
                  (EndFeatureMembership
                    (Feature
                      (ReferenceSubsetting to 'Transition Actions'::vehicleStates::starting)
                      (Subsetting to Links::Link::participant)
                      (Redefinition to Occurrences::happensBeforeLinks::laterOccurrence)))))
              (FeatureMembership
                (ReferenceUsage transitionLink
                  (Redefinition to TransitionPerformances::TransitionPerformance::transitionLink)))))
          (FeatureMembership
            (StateUsage starting
              (Subsetting to States::stateActions)
              (Subsetting to Actions::Action::subactions)))
          (FeatureMembership
            (TransitionUsage
              (Subsetting to States::StateAction::stateTransitions)
              (Membership to 'Transition Actions'::vehicleStates::starting)
              (ParameterMembership
                (ReferenceUsage))
              (ParameterMembership
                (ReferenceUsage
                  (Subsetting
                    (Feature
                      (FeatureChaining to 'Transition Actions'::vehicleStates::(anonymous TransitionUsage)::accepter)
                      (FeatureChaining to 'Transition Actions'::vehicleStates::(anonymous TransitionUsage)::accepter::(anonymous ReferenceUsage))))))
              (TransitionFeatureMembership
                (AcceptActionUsage accepter
                  (Redefinition to Actions::TransitionAction::accepter)
                  (ParameterMembership
                    (ReferenceUsage
                      (FeatureTyping to 'Transition Actions'::VehicleOnSignal)
                      (Subsetting to Base::dataValues)))))
              (TransitionFeatureMembership
                (FeatureChainExpression
                  (Subsetting to Performances::evaluations)
                  (Subsetting to Performances::Performance::enclosedPerformances)
                  (ParameterMembership
                    (FeatureReferenceExpression
                      (Subsetting to Performances::evaluations)
                      (Subsetting to Performances::Performance::enclosedPerformances)
                      (Membership to 'Transition Actions'::vehicleStates::operatingVehicle)))
                  (Membership to 'Transition Actions'::Vehicle::brakePedalDepressed)))
              (TransitionFeatureMembership
                (SendActionUsage effect
                  (Redefinition to Actions::TransitionAction::effect)
                  (Subsetting to Actions::Action::sendSubactions)
                  (ParameterMembership
                    (ReferenceUsage
                      (FeatureTyping to 'Transition Actions'::ControllerStartSignal)
                      (Subsetting to Base::dataValues)
                      (FeatureValue
                        (ConstructorExpression
                          (Subsetting to Performances::constructorEvaluations)
                          (TypeFeaturing to 'Transition Actions'::vehicleStates::(anonymous TransitionUsage)::effect)
                          (Membership to 'Transition Actions'::ControllerStartSignal)
                          (ReturnParameterMembership
                            (Feature
                              (FeatureTyping to 'Transition Actions'::ControllerStartSignal)
                              (Subsetting to Base::dataValues)))))))
                  (ParameterMembership
                    (ReferenceUsage
                      (Subsetting to Base::things)))
                  (ParameterMembership
                    (ReferenceUsage
                      (Specialization to 'Transition Actions'::vehicleStates::controller)
                      (FeatureValue
                        (FeatureReferenceExpression
                          (Subsetting to Performances::evaluations)
                          (TypeFeaturing to 'Transition Actions'::vehicleStates::(anonymous TransitionUsage)::effect)
                          (Membership to 'Transition Actions'::vehicleStates::controller)))))))
              (OwningMembership
                (SuccessionAsUsage
                  (Subsetting to Occurrences::happensBeforeLinks)
                  (TypeFeaturing to 'Transition Actions'::vehicleStates)
                  (EndFeatureMembership
                    (ReferenceUsage earlierOccurrence
                      (ReferenceSubsetting to 'Transition Actions'::vehicleStates::starting)
                      (Redefinition to Occurrences::happensBeforeLinks::earlierOccurrence)))
                  (EndFeatureMembership
                    (Feature
                      (ReferenceSubsetting to 'Transition Actions'::vehicleStates::on)
                      (Subsetting to Links::Link::participant)
                      (Redefinition to Occurrences::happensBeforeLinks::laterOccurrence)))))
              (FeatureMembership
                (ReferenceUsage transitionLink
                  (Redefinition to TransitionPerformances::TransitionPerformance::transitionLink)))))
          (FeatureMembership
            (StateUsage on
              (Subsetting to States::stateActions)
              (Subsetting to Actions::Action::subactions)
              (StateSubactionMembership
                (PerformActionUsage performSelfTest
                  (ReferenceSubsetting to 'Transition Actions'::performSelfTest)
                  (Subsetting to Performances::Performance::enclosedPerformances)
                  (FeatureMembership
                    (ReferenceUsage vehicle
                      (Redefinition to 'Transition Actions'::performSelfTest::vehicle)
                      (FeatureValue
                        (FeatureReferenceExpression
                          (Subsetting to Performances::evaluations)
                          (TypeFeaturing to 'Transition Actions'::vehicleStates::on::performSelfTest)
                          (Membership to 'Transition Actions'::vehicleStates::operatingVehicle)))))))
              (StateSubactionMembership
                (PerformActionUsage providePower
                  (Subsetting to Actions::actions)
                  (Subsetting to Performances::Performance::enclosedPerformances)
                  (OwningMembership
                    (Comment))))
              (StateSubactionMembership
                (PerformActionUsage applyParkingBrake
                  (Subsetting to Actions::actions)
                  (Subsetting to Performances::Performance::enclosedPerformances)
                  (OwningMembership
                    (Comment))))))
          (FeatureMembership
            (TransitionUsage
              (Subsetting to States::StateAction::stateTransitions)
              (Membership to 'Transition Actions'::vehicleStates::on)
              (ParameterMembership
                (ReferenceUsage))
              (ParameterMembership
                (ReferenceUsage
                  (Subsetting
                    (Feature
                      (FeatureChaining to 'Transition Actions'::vehicleStates::(anonymous TransitionUsage)::accepter)
                      (FeatureChaining to 'Transition Actions'::vehicleStates::(anonymous TransitionUsage)::accepter::(anonymous ReferenceUsage))))))
              (TransitionFeatureMembership
                (AcceptActionUsage accepter
                  (Redefinition to Actions::TransitionAction::accepter)
                  (ParameterMembership
                    (ReferenceUsage
                      (FeatureTyping to 'Transition Actions'::VehicleOffSignal)
                      (Subsetting to Base::dataValues)))))
              (OwningMembership
                (SuccessionAsUsage
                  (Subsetting to Occurrences::happensBeforeLinks)
                  (TypeFeaturing to 'Transition Actions'::vehicleStates)
                  (EndFeatureMembership
                    (ReferenceUsage earlierOccurrence
                      (ReferenceSubsetting to 'Transition Actions'::vehicleStates::on)
                      (Redefinition to Occurrences::happensBeforeLinks::earlierOccurrence)))
                  (EndFeatureMembership
                    (Feature
                      (ReferenceSubsetting to 'Transition Actions'::vehicleStates::off)
                      (Subsetting to Links::Link::participant)
                      (Redefinition to Occurrences::happensBeforeLinks::laterOccurrence)))))
              (FeatureMembership
                (ReferenceUsage transitionLink
                  (Redefinition to TransitionPerformances::TransitionPerformance::transitionLink))))))))))
;; diagnostics
