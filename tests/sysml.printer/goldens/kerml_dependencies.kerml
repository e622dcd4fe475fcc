package Dependencies {
    package System {
        package 'Application Layer';
        package 'Service Layer';
        package 'Data Layer';
    } // package System

    public import System::*;

    dependency Use from 'Application Layer' to 'Service Layer';
    dependency from 'Service Layer' to 'Data Layer';

    feature x;
    feature y;
    feature z;

    dependency from z to x, y {
        feature e;
    }
} // package Dependencies
