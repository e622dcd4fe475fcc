package VehicleKernel {
    classifier Engine {
        feature power : ScalarValues::Real;
    }
    classifier Car {
        feature engine : Engine [1];
    }
}
