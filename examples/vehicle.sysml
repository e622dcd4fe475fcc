package Vehicle {
    part def Engine {
        attribute power : ScalarValues::Real;
    }
    part def Car {
        part engine : Engine;
    }
}
